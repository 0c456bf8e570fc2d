// How the program's memory goes back to the system.
#pragma once

namespace engine {

/// Makes every large block (a decoded picture, a sound, a downloaded file) go back to the system as soon as
/// it is freed. Called once, as the game starts; later calls change nothing.
void returnLargeBlocksAtOnce();

}  // namespace engine
