#include "service/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace service {
namespace {

/// A second game started on the same data directory shares the file.
constexpr int kBusyTimeout = 2000;  // ms

/// The file holds every player's token, with which anyone who reads it may spend that player's gold.
constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
/// The files that SQLite keeps beside the database while it writes; it makes them with the database's mode.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

/// Makes the file, if it is missing, readable by its owner alone, whatever the process's umask, and takes
/// that from anyone else who could read one made before. A failure is left for SQLite's own open to report.
void makePrivate(const std::string& path) {
  const int file = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kOwnerOnly);
  if (file < 0) return;
  ::fchmod(file, kOwnerOnly);
  ::close(file);
  for (const char* companion : kCompanions) ::chmod((path + companion).c_str(), kOwnerOnly);
}

int bind(sqlite3_stmt* statement, int index, int64_t number) {
  return sqlite3_bind_int64(statement, index, number);
}

int bind(sqlite3_stmt* statement, int index, const std::string& text) {
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

Database::Row readRow(sqlite3_stmt* statement) {
  Database::Row row;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    row.columns.emplace_back(bytes ? bytes : "", sqlite3_column_bytes(statement, column));
  }
  return row;
}

}  // namespace

int64_t Database::Row::number(size_t column) const { return std::strtoll(text(column).c_str(), nullptr, 10); }

Database::Transaction::Transaction(Database& database) : database_(database) {
  database_.change("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
  if (open_) sqlite3_exec(database_.connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::commit() {
  database_.change("COMMIT");
  open_ = false;
}

Database::Database(const std::string& path, const char* schema) : connection_(nullptr, sqlite3_close) {
  makePrivate(path);
  sqlite3* connection = nullptr;
  const int opened = sqlite3_open(path.c_str(), &connection);
  connection_.reset(connection);
  if (opened != SQLITE_OK) fail();
  sqlite3_busy_timeout(connection, kBusyTimeout);
  if (sqlite3_exec(connection, schema, nullptr, nullptr, nullptr) != SQLITE_OK) fail();
}

std::vector<Database::Row> Database::query(const char* sql, const Parameters& parameters) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr) != SQLITE_OK) fail();
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

  int index = 0;
  for (const auto& parameter : parameters) {
    ++index;
    const auto bindValue = [&](const auto& value) { return service::bind(statement, index, value); };
    if (std::visit(bindValue, parameter) != SQLITE_OK) fail();
  }

  std::vector<Row> rows;
  int status = 0;
  while ((status = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(readRow(statement));
  if (status != SQLITE_DONE) fail();
  return rows;
}

int Database::change(const char* sql, const Parameters& parameters) {
  query(sql, parameters);
  return sqlite3_changes(connection_.get());
}

void Database::fail() const {
  throw std::runtime_error(std::string("service database: ") + sqlite3_errmsg(connection_.get()));
}

}  // namespace service
