#include "engine/http/HttpClient.h"

#include "engine/core/Immortal.h"
#include "engine/core/MainThread.h"
#include "engine/http/HttpTransfer.h"
#include "engine/http/HttpWorker.h"

namespace engine {

HttpClient* HttpClient::getInstance() { return &immortal<HttpClient>(); }

HttpClient::HttpClient() : shutdown_(onShutdown([this] { stop(); })) {}
HttpClient::~HttpClient() = default;

void HttpClient::sendImmediate(Shared<HttpRequest> request) { start(std::move(request)); }

void HttpClient::sendQueued(Shared<HttpRequest> request) {
  queue_.push_back(std::move(request));
  startNextQueued();
}

void HttpClient::stop() {
  worker_.reset();
  queueTicket_ = kNoTicket;
  // Moved out first, since what a callback has captured may use the client as it goes.
  const auto started = std::exchange(started_, {});
  const auto queue = std::exchange(queue_, {});
}

HttpClient::Ticket HttpClient::start(Shared<HttpRequest> request) {
  if (!worker_) worker_ = std::make_unique<HttpWorker>();
  const Ticket ticket = ++lastTicket_;
  // The request, and with it whatever its callback holds, stays on this thread; only the ticket travels.
  worker_->add(std::make_unique<HttpTransfer>(*request, limits_, [this, ticket](HttpResponse response) {
    runOnMainThread(
        [this, ticket, response = std::move(response)]() mutable { finish(ticket, std::move(response)); });
  }));
  started_.emplace(ticket, std::move(request));
  return ticket;
}

void HttpClient::startNextQueued() {
  if (queueTicket_ != kNoTicket || queue_.empty()) return;
  queueTicket_ = start(std::move(queue_.front()));
  queue_.pop_front();
}

void HttpClient::finish(Ticket ticket, HttpResponse response) {
  auto entry = started_.extract(ticket);
  if (entry.empty()) return;  // abandoned by `stop`
  if (ticket == queueTicket_) queueTicket_ = kNoTicket;
  startNextQueued();

  response.request = std::move(entry.mapped());
  if (response.request->callback) response.request->callback(response);
}

}  // namespace engine
