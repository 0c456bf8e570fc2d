/*
 * Turns the manifests under art/ into a list of pictures, each with finished SVG. A reader loads
 * the palette and the shared definitions once, then takes each manifest in turn: a picture element
 * becomes one set of values per row, and each set is checked, expanded through the templates and
 * given the definitions it refers to. Names are compared only once every manifest has been read,
 * since two different files can clash.
 */
#include "bake/art/Picture.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <sstream>

#include "bake/BakeError.h"
#include "bake/art/Image.h"
#include "bake/art/Templates.h"

namespace bake {
namespace {

constexpr const char* kPalette = "art/shared/palette.xml";
constexpr const char* kSharedDefinitions = "art/shared/defs.svg";

/// The folders that the game searches.
const std::set<std::string> kFolders = {"public", "table", "setting",  "popup",
                                        "ingame", "balls", "loadding", "cue"};

// The fallback stands in only for a missing name; a value that is present but empty is returned as
// it is.
std::string valueOr(const Values& values, const char* name, const std::string& fallback = "") {
  const auto found = values.find(name);
  return found == values.end() ? fallback : found->second;
}

std::vector<std::string> words(const std::string& text) {
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), {}};
}

// Rejects instead of rounding: 0.5, 100.5 and 2049 all throw. So does NaN, which is unequal to its
// own floor.
int side(const Values& values, const char* name) {
  const double pixels = toNumber(evaluate(name, values));
  if (pixels < 1 || pixels > kLargestSide || pixels != std::floor(pixels)) {
    throw BakeError(std::string(name) + " must be a whole number from 1 to " + std::to_string(kLargestSide));
  }
  return static_cast<int>(pixels);
}

// Searches the written text, not the tree, so references inside style text count too. In
// fill="url(#glow)" the position moves past "url(#" and the id runs up to the ")", giving "glow".
// The second opening also matches within xlink:href.
std::set<std::string> idsReferredTo(const std::string& svg) {
  std::set<std::string> ids;
  for (const std::string_view opening : {"url(#", "href=\"#"}) {
    for (size_t at = svg.find(opening); at != std::string::npos; at = svg.find(opening, at)) {
      at += opening.size();
      ids.insert(svg.substr(at, svg.find_first_of(")\"", at) - at));
    }
  }
  return ids;
}

// Gives a null node, which tests as false, when nothing below root has the id.
pugi::xml_node findById(pugi::xml_node root, const std::string& id) {
  return root.find_node([&](pugi::xml_node node) { return id == node.attribute("id").value(); });
}

/// Copies in only the definitions that `user` needs, so that changing another does not redraw the picture.
void addDefinitions(pugi::xml_node user, const std::vector<pugi::xml_node>& libraries, pugi::xml_node defs) {
  for (const std::string& id : idsReferredTo(xmlText(user))) {
    // Looks through the whole SVG, so an id that the picture defines itself is left alone. As a
    // definition is copied in before its own references are followed, this also ends the recursion
    // when two refer to each other.
    if (findById(defs.root(), id)) continue;
    // The first library with the id wins, so a manifest's own definition takes precedence over a
    // shared one.
    const auto library = std::find_if(libraries.begin(), libraries.end(),
                                      [&](pugi::xml_node candidate) { return findById(candidate, id); });
    if (library == libraries.end()) throw BakeError("nothing has the id '" + id + "'");
    addDefinitions(defs.append_copy(findById(*library, id)), libraries, defs);
  }
}

class ManifestReader {
 public:
  explicit ManifestReader(const Bakery& bakery) : templates_(bakery) {
    // The palette comes first because the shared definitions are expanded with it.
    addAttributes(templates_.load(kPalette), palette_);
    const pugi::xml_node definitions = templates_.load(kSharedDefinitions);
    within(kSharedDefinitions,
           [&] { templates_.expand(definitions, kSharedDefinitions, palette_, shared_); });
  }

  void read(const std::string& file, std::vector<Picture>& pictures) {
    const pugi::xml_node manifest = templates_.load(file);
    // A table of rows makes no pictures itself; picture elements draw on it through their "rows"
    // attribute.
    if (std::string_view(manifest.name()) == "rows") return;
    if (std::string_view(manifest.name()) != "pictures") throw BakeError(file, "is not <pictures> or <rows>");

    // A fresh copy for each manifest, so that its attributes can override the palette without
    // reaching the next one.
    Values defaults = palette_;
    within(file, [&] { addAttributes(manifest, defaults); });
    for (const pugi::xml_node element : manifest.children("picture")) {
      within(file + ": " + element.attribute("name").value(), [&] {
        for (const Values& values : family(element, file, defaults)) {
          pictures.push_back(describe(file, values));
          pictures.back().svg = draw(element, file, values);
        }
      });
    }
  }

 private:
  /// The values of each picture that an element makes. Its plain attributes are there for its rows to use or
  /// override; those with expressions are worked out afterwards, as they may use the row's.
  std::vector<Values> family(pugi::xml_node element, const std::string& file, Values values) {
    for (const pugi::xml_attribute attribute : element.attributes())
      values[attribute.name()] = attribute.value();
    // An element without rows makes exactly one picture; one with rows makes none if its "where"
    // turns them all down.
    const bool hasRows = element.attribute("rows") || element.child("row");
    std::vector<Values> members = hasRows ? templates_.rows(element, file, values) : std::vector{values};
    for (Values& member : members) {
      for (const pugi::xml_attribute attribute : element.attributes()) {
        // Starts from the row's value if it overrides the attribute, otherwise from the
        // attribute's raw text. With name="ball_{{n}}.png", rows of n="1" and n="2" give
        // ball_1.png and ball_2.png. Attributes go in order, so a later one sees the finished
        // values of those before it.
        member[attribute.name()] = substitute(member[attribute.name()], member);
      }
    }
    return members;
  }

  static Picture describe(const std::string& file, const Values& values) {
    Picture picture = {.manifest = file,
                       .name = valueOr(values, "name"),
                       .width = side(values, "w"),
                       .height = side(values, "h"),
                       .fixedScale = valueOr(values, "scale") == "fixed",
                       .folder = valueOr(values, "folder"),
                       .atlases = words(valueOr(values, "atlas")),
                       .skeletons = words(valueOr(values, "skeleton"))};
    if (!picture.name.ends_with(".png") && !picture.name.ends_with(".jpg")) {
      throw BakeError("the name must end in .png or .jpg");
    }
    if (picture.folder.empty() && picture.atlases.empty() && picture.skeletons.empty()) {
      throw BakeError("it needs a folder, an atlas or a skeleton");
    }
    if (!picture.folder.empty() && !kFolders.contains(picture.folder)) {
      throw BakeError("the game does not search the folder '" + picture.folder + "'");
    }
    return picture;
  }

  std::string draw(pugi::xml_node element, const std::string& file, const Values& values) {
    pugi::xml_document document;
    pugi::xml_node svg = document.append_child("svg");
    svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    svg.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
    // Unless a viewBox is given, one drawing unit is one pixel of the large set: w=200 and h=100
    // give "0 0 200 100".
    svg.append_attribute("viewBox") =
        valueOr(values, "viewBox", substitute("0 0 {{w}} {{h}}", values)).c_str();
    svg.append_attribute("preserveAspectRatio") = "none";
    svg.append_attribute("font-family") = "Roboto Slab";
    const pugi::xml_node defs = svg.append_child("defs");

    templates_.beginPicture();
    templates_.expand(element, file, values, svg);
    pugi::xml_document local;
    // Expanded again for each picture, as these blocks may use its values, and kept in a separate
    // document so that only what is referred to gets copied. Include numbers carry on from the
    // drawing, which keeps the generated ids apart.
    for (const pugi::xml_node block : element.parent().children("defs")) {
      templates_.expand(block, file, values, local);
    }
    // Has to follow the expansion, since it looks for references in the expanded SVG.
    addDefinitions(svg, {local, shared_}, defs);
    return xmlText(svg);
  }

  Templates templates_;
  Values palette_;
  // Expanded with the palette alone, so these definitions cannot use the values of a picture.
  pugi::xml_document shared_;
};

/// Frames share one cache and folders one search path, so a second picture of a name would hide the first.
void requireDistinctNames(const std::vector<Picture>& pictures) {
  std::map<std::string, const Picture*> seen;
  for (const Picture& picture : pictures) {
    // A picture that is only in skeletons may share its name with others.
    if (picture.folder.empty() && picture.atlases.empty()) continue;
    const auto [first, isNew] = seen.emplace(picture.name, &picture);
    if (!isNew) throw BakeError(picture.manifest, picture.name + " is also in " + first->second->manifest);
  }
}

}  // namespace

std::vector<Picture> readPictures(const Bakery& bakery) {
  ManifestReader reader(bakery);
  std::vector<Picture> pictures;
  for (const std::string& file : bakery.list("art", ".xml")) {
    if (!file.starts_with("art/shared/")) reader.read(file, pictures);
  }
  requireDistinctNames(pictures);
  return pictures;
}

}  // namespace bake
