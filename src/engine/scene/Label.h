// A node that shows a text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// Anchored in its middle. Its size is always up to date: the dimensions where they are given, else the
/// text's. A text too tall for its dimensions overflows them.
class Label : public Node {
 public:
  Label() { setAnchor(anchor::kCenter); }
  /// Nothing without a font. See `Font` for the other kinds.
  static Shared<Label> create(std::string_view text, Shared<Font> font);
  static Shared<Label> create(std::string_view text, std::string_view trueTypeFile, float fontSize) {
    return create(text, Font::trueType(trueTypeFile, fontSize));
  }

  /// UTF-8; a line feed starts a new line. Setting the text that it has costs nothing.
  const std::string& string() const { return text_; }
  virtual void setString(std::string_view text);

  Font* font() const { return font_.get(); }
  void setFont(Shared<Font> font);

  /// Multiplied by the node's colour and opacity.
  Color textColor() const { return textColor_; }
  void setTextColor(Color color) { textColor_ = color; }

  /// The box that the text is wrapped and aligned in. A side of 0 follows the text.
  Size dimensions() const { return box_.dimensions; }
  void setDimensions(Size dimensions);
  /// Wraps a text that has no width in its dimensions, leaving the label as narrow as the text. 0 for none.
  void setMaxLineWidth(float width);

  /// Left and top at first.
  TextAlign horizontalAlignment() const { return box_.horizontal; }
  VerticalAlign verticalAlignment() const { return box_.vertical; }
  void setAlignment(TextAlign horizontal) { setAlignment(horizontal, box_.vertical); }
  void setAlignment(TextAlign horizontal, VerticalAlign vertical);

  int lineCount() const { return layout_.lineCount; }
  /// The extent of the text itself, whatever the dimensions.
  Size textSize() const { return layout_.textSize; }

 protected:
  void draw(Renderer& renderer, const Transform& toWorld) override;

 private:
  /// The glyphs that lie on one texture.
  struct Run {
    Shared<Texture> texture;
    std::vector<Tile> tiles;
  };

  void setBox(const TextBox& box);
  void layOut();
  void gatherGlyphs(float pixelsPerPoint);

  std::string text_;
  Shared<Font> font_;
  Color textColor_;
  TextBox box_;
  TextLayout layout_;
  std::vector<Run> runs_;
  float runsPixelsPerPoint_ = 0;  // 0 while the runs are out of date
  float lastWorldScale_ = 1;
};

}  // namespace engine
