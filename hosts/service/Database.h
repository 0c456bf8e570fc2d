// A SQLite connection with bound parameters and transactions. Failures throw `std::runtime_error`.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace service {

class Database {
 public:
  using Parameters = std::vector<std::variant<int64_t, std::string>>;

  /// One result row. NULL reads as an empty text and as 0.
  struct Row {
    std::vector<std::string> columns;

    const std::string& text(size_t column) const { return columns.at(column); }
    int64_t number(size_t column) const;
  };

  /// Undoes everything since its construction unless `commit` is reached.
  class Transaction {
   public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

   private:
    Database& database_;
    bool open_ = true;
  };

  /// Opens or creates the file, for its owner's eyes only, and runs the statements of `schema` on it.
  Database(const std::string& path, const char* schema);

  std::vector<Row> query(const char* sql, const Parameters& parameters = {});
  /// Returns how many rows the statement changed.
  int change(const char* sql, const Parameters& parameters = {});

 private:
  [[noreturn]] void fail() const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace service
