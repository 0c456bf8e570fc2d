// Writes the language files, the chat phrases and the rules page, checking that the languages agree.
#include <algorithm>
#include <array>
#include <charconv>
#include <sstream>

#include "bake/BakeError.h"
#include "bake/Steps.h"
#include "framework/core/BuildConfig.h"
#include "framework/core/Cipher.h"
#include "framework/core/ZrBuffer.h"
#include "framework/core/ZrObject.h"

namespace bake {
namespace {

using tarvo::ZrBuffer;
using tarvo::ZrObject;

// The first language is the model: the others are compared with it, and its file sets the order of
// the phrases and rules.
constexpr std::array kLanguages = {"en", "vi"};

/// One file of "key = text" lines.
struct Catalogue {
  struct Entry {
    std::string key;
    std::string text;
  };

  // A linear search. The result is null for an unknown key, and it points into `entries`, so
  // adding an entry may invalidate it.
  const std::string* find(const std::string& key) const {
    const auto found = std::ranges::find(entries, key, &Entry::key);
    return found == entries.end() ? nullptr : &found->text;
  }

  std::string language;
  std::string file;
  std::vector<Entry> entries;  ///< In the file's order.
};

// The carriage return counts as a blank, so files with Windows line ends read the same. Inner
// blanks stay: " a b " has its first letter at 1 and its last at 3, which gives "a b". A text of
// blanks alone becomes empty.
std::string trimmed(const std::string& text) {
  constexpr char kBlanks[] = " \t\r";
  const size_t first = text.find_first_not_of(kBlanks);
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Turns the two characters backslash and n into one real line break, as an entry has to fit on one
// line of its file.
std::string withLineBreaks(std::string text) {
  for (size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) text.replace(at, 2, "\n");
  return text;
}

Catalogue readCatalogue(const Bakery& bakery, const std::string& prefix, const std::string& language) {
  Catalogue catalogue{language, "text/" + prefix + language + ".txt", {}};
  std::istringstream lines(bakery.read(catalogue.file));
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    const std::string where = catalogue.file + ":" + std::to_string(++number);
    line = trimmed(line);
    if (line.empty() || line.starts_with('#')) continue;

    // The split is at the first equals sign, so a text may contain more of them but a key cannot.
    // As the line is trimmed already, a missing key shows as a sign at position 0.
    const size_t equals = line.find('=');
    if (equals == std::string::npos || equals == 0) throw BakeError(where, "expected \"key = text\"");
    const std::string key = trimmed(line.substr(0, equals));
    const std::string text = trimmed(line.substr(equals + 1));
    if (text.empty()) throw BakeError(where, "\"" + key + "\" has no text");
    if (catalogue.find(key)) throw BakeError(where, "\"" + key + "\" is given twice");
    // Line breaks are put in after trimming, so that a break written at the end of a text
    // survives.
    catalogue.entries.push_back({key, withLineBreaks(text)});
  }
  return catalogue;
}

/// The text's conversions in order, as in "%s%d".
std::string conversionsOf(const std::string& text) {
  // Flags, widths, positions and the length letter l are skipped: "%2$d of %-5s" gives "%d%s". A
  // doubled percent sign adds nothing. With no letter after the sign, the search yields npos and
  // the minimum falls back to the last character, which keeps the index inside the text.
  std::string conversions;
  for (size_t at = 0; (at = text.find('%', at)) != std::string::npos;) {
    const size_t letter = std::min(text.find_first_not_of("-+#.$0123456789l", at + 1), text.size() - 1);
    if (text[letter] != '%') conversions += {'%', text[letter]};
    at = letter + 1;
  }
  return conversions;
}

/// Stops unless `other` has every key of `model`, with the same conversions.
void checkCovers(const Catalogue& other, const Catalogue& model) {
  // This looks one way: extra keys in `other` go unnoticed, so the caller runs it a second time
  // with the two swapped.
  for (const auto& [key, text] : model.entries) {
    const std::string* translation = other.find(key);
    if (!translation) throw BakeError(other.file, "\"" + key + "\" is missing");
    if (conversionsOf(*translation) != conversionsOf(text)) {
      throw BakeError(other.file, "\"" + key + "\" has other conversions than in " + model.file);
    }
  }
}

/// The files "text/<prefix><language>.txt", one for each language.
std::vector<Catalogue> readTranslations(const Bakery& bakery, const std::string& prefix) {
  std::vector<Catalogue> catalogues;
  for (const char* language : kLanguages) {
    catalogues.push_back(readCatalogue(bakery, prefix, language));
    // Checking both ways against the first language makes all of them agree with each other. The
    // first one is compared with itself, which does nothing.
    checkCovers(catalogues.back(), catalogues.front());
    checkCovers(catalogues.front(), catalogues.back());
  }
  return catalogues;
}

// Writes key and text by turns in the file's order, with no count in front, then encrypts the
// whole.
std::string languageFile(const Catalogue& catalogue) {
  std::string pairs;
  for (const auto& [key, text] : catalogue.entries) {
    pairs += ZrBuffer::encodeString(key) + ZrBuffer::encodeString(text);
  }
  return tarvo::encrypted(pairs, tarvo::buildConfig().languageKey);
}

// Converting back and comparing rejects whatever is not a plain number: "12a" parses as 12 and
// "007" as 7, and neither matches its key. A number too large for an int leaves `id` at 0 and
// fails the same way.
int phraseId(const std::string& key, const std::string& file) {
  int id = 0;
  std::from_chars(key.data(), key.data() + key.size(), id);
  if (std::to_string(id) != key) throw BakeError(file, "\"" + key + "\" is not a number");
  return id;
}

/// The count and codes of the languages, then each phrase's id and its text in each of them.
std::string chatFile(const std::vector<Catalogue>& catalogues) {
  // The number of phrases is not written, so a reader has to go on to the end of the data. The
  // lookups below are dereferenced unchecked, which holds because readTranslations has made sure
  // that each language has each key.
  std::string bytes = ZrBuffer::encodeInt(static_cast<int>(catalogues.size()));
  for (const Catalogue& catalogue : catalogues) bytes += ZrBuffer::encodeString(catalogue.language);
  for (const auto& phrase : catalogues.front().entries) {
    bytes += ZrBuffer::encodeInt(phraseId(phrase.key, catalogues.front().file));
    for (const Catalogue& catalogue : catalogues)
      bytes += ZrBuffer::encodeString(*catalogue.find(phrase.key));
  }
  return bytes;
}

/// JSON: each key maps the language codes to its texts.
std::string rulesFile(const std::vector<Catalogue>& catalogues) {
  // Relies on readTranslations in the same way as chatFile: a key missing from one language would
  // dereference null.
  const auto rules = ZrObject::map();
  for (const auto& entry : catalogues.front().entries) {
    const auto texts = ZrObject::map();
    for (const Catalogue& catalogue : catalogues) texts->add(*catalogue.find(entry.key), catalogue.language);
    rules->add(texts, entry.key);
  }
  return rules->toString();
}

}  // namespace

// The prefix picks the set of sources: "" reads "text/en.txt" and "chat." reads
// "text/chat.en.txt". Each set is read and compared whole before its output is put.
void bakeTexts(Bakery& bakery) {
  for (const Catalogue& catalogue : readTranslations(bakery, "")) {
    bakery.put("data/" + catalogue.language, languageFile(catalogue));
  }
  bakery.put("data/chat", chatFile(readTranslations(bakery, "chat.")));
  bakery.put("data/rule.dat", rulesFile(readTranslations(bakery, "rules.")));
}

}  // namespace bake
