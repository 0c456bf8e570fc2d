// Waits for any of a few sockets to become ready. One thread at a time.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/net/Socket.h"

namespace Network {

/// Sockets are not owned and must stay open while they are in the set.
class SelectIO {
 public:
  explicit SelectIO(size_t capacity = 10) : capacity_(capacity) { init(); }
  SelectIO(const SelectIO&) = delete;
  SelectIO& operator=(const SelectIO&) = delete;
  ~SelectIO() { clear(); }

  /// Makes a fresh, empty set.
  void init();
  /// Closes the set.
  void clear();

  /// `events` are epoll's. These give 0, or -1 on failure.
  int add(Socket* socket, uint32_t events);
  int changeEvent(Socket* socket, uint32_t events);
  int remove(Socket* socket);
  bool isEmpty() const { return sockets_.empty(); }

  /// Waits at most `seconds`, sets every socket's signal, and gives those that are ready. A socket that has
  /// hung up still counts as readable while bytes may be left in it.
  std::vector<Socket*> epoll(double seconds);

 private:
  int control(int operation, Socket* socket, uint32_t events);

  size_t capacity_;
  int descriptor_ = -1;
  std::vector<Socket*> sockets_;
};

}  // namespace Network
