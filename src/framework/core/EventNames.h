// The named events that go through `engine::events`.
#pragma once

namespace tarvo::eventName {
// Gives senders and listeners one spelling for each event, so that a mistyped constant fails to
// compile where a mistyped string would go unheard. The text may differ from the constant's name,
// as `kLanguage` shows, so code should use the constant and not retype the string.
inline constexpr char kEditboxEventShowKeyBoard[] = "kEditboxEventShowKeyBoard";
inline constexpr char kEditboxEventHideKeyBoard[] = "kEditboxEventHideKeyBoard";
inline constexpr char kEditboxTouchEvent[] = "kEditboxTouchEvent";
inline constexpr char kEditboxNoTouchEvent[] = "kEditboxNoTouchEvent";
inline constexpr char kLanguage[] = "event_language";
inline constexpr char kBackgroundUpdate[] = "background_update";
inline constexpr char kUpdateNotify[] = "updateNotify";
inline constexpr char kVideoAds[] = "videoAds";
inline constexpr char kUpdateSortIcon[] = "updateSortIcon";
inline constexpr char kChangeProfile[] = "__changeProfile__";
inline constexpr char kChangeConfig[] = "__changeConfig__";
inline constexpr char kComeToBackground[] = "event_come_to_background";
inline constexpr char kComeToForeground[] = "event_come_to_foreground";
}  // namespace tarvo::eventName
