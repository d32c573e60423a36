/*
 * Turns an XML document into a TAnimationSequence and back. The parser looks up the sequence, img
 * and framelist elements in turn and reads each frame with the previous one in hand, so omitted
 * registration points and transforms carry over. The writer emits the same elements through a
 * small indenting writer. It compares each frame's transform with the previous frame's, using a
 * default frame before the first, so reading its output restores the same transforms. Numbers are
 * read with from_chars, which does not depend on the locale.
 */
#include "engine/textures/AnimationXml.h"

#include <charconv>
#include <cstdio>

#include "engine/xml/XmlEscape.h"
#include "engine/xml/XmlNode.h"

namespace Lanternkit {

namespace {

const char* SkipBlanks(const char* p, const char* end) {
  while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r')) ++p;
  return p;
}

// Leading integer of the text, like atoi: 0 when there is none.
int ToInt(const TString& text) {
  const char* p = SkipBlanks(text.data(), text.data() + text.size());
  const char* end = text.data() + text.size();
  // from_chars does not accept a leading plus sign, so it is stepped over here. When there are no
  // digits or the number overflows, `value` stays 0.
  if (p < end && *p == '+') ++p;
  int value = 0;
  std::from_chars(p, end, value);
  return value;
}

// Reads numbers separated by blanks into `values`; returns how many were read.
size_t ToFloats(const TString& text, float* values, size_t capacity) {
  const char* p = text.data();
  const char* end = p + text.size();
  size_t n = 0;
  while (n < capacity) {
    p = SkipBlanks(p, end);
    if (p < end && *p == '+') ++p;
    float v = 0;
    auto [next, ec] = std::from_chars(p, end, v);
    // Parsing stops at the first text that is not a number, so "1 2 x 4" fills two values and
    // leaves the rest as they were.
    if (ec != std::errc() || next == p) break;
    values[n++] = v;
    p = next;
  }
  return n;
}

void ReadFrame(TXmlNode& node, const TAnimationFrame* previous, TAnimationFrame& frame) {
  frame.name = node.GetAttribute("name");
  frame.x = ToInt(node.GetAttribute("x"));
  frame.y = ToInt(node.GetAttribute("y"));
  frame.w = ToInt(node.GetAttribute("w"));
  frame.h = ToInt(node.GetAttribute("h"));
  TString alpha = node.GetAttribute("alpha");
  // An alpha that does not parse leaves this at 1.
  frame.alpha = 1;
  if (!alpha.empty()) ToFloats(alpha, &frame.alpha, 1);
  // regy is read only together with regx. A frame with neither keeps the previous frame's point,
  // and the first such frame keeps 0, 0.
  if (node.HasAttribute("regx")) {
    frame.regX = ToInt(node.GetAttribute("regx"));
    frame.regY = ToInt(node.GetAttribute("regy"));
  } else if (previous) {
    frame.regX = previous->regX;
    frame.regY = previous->regY;
  }
  TString xform = node.GetAttribute("xform");
  // A transform with fewer than six numbers sets only the leading ones, and the rest keep their
  // default values.
  if (!xform.empty()) ToFloats(xform, frame.xform.data(), frame.xform.size());
  else if (previous) frame.xform = previous->xform;

  node.BeginChildren();
  TString childName;
  TXmlNode* child = nullptr;
  while (node.NextChild(childName, child)) {
    // Children other than anchor are skipped, and anchors keep their file order.
    if (childName != "anchor") continue;
    frame.anchors.push_back({child->GetAttribute("name"), ToInt(child->GetAttribute("x")), ToInt(child->GetAttribute("y"))});
  }
}

TString Message(const char* format, const TString& name) {
  char line[512];
  // snprintf cuts the line at 511 characters.
  std::snprintf(line, sizeof line, format, name.c_str());
  return line;
}

}  // namespace

bool ParseAnimationXml(const TXmlNode& document, const TString& fileName, TAnimationSequence& sequence,
                       TString& error) {
  TXmlNode* root = document.FindChild("sequence");
  if (!root) {
    error = Message("Animation %s does not contain a sequence node", fileName);
    return false;
  }
  sequence.name = root->GetAttribute("name");
  sequence.source = root->GetAttribute("source");
  // This is a reference to whichever string names the animation in the later error lines.
  const TString& shownName = sequence.name.empty() ? fileName : sequence.name;

  TXmlNode* img = root->FindChild("img");
  if (!img) {
    error = Message("Animation %s does not contain an img node", shownName);
    return false;
  }
  sequence.image = img->GetAttribute("name");
  sequence.mask = img->GetAttribute("mask");
  // Without regx, the sequence keeps the registration point it already had.
  if (img->HasAttribute("regx")) {
    sequence.regX = ToInt(img->GetAttribute("regx"));
    sequence.regY = ToInt(img->GetAttribute("regy"));
  }
  sequence.width = ToInt(img->GetAttribute("w"));
  sequence.height = ToInt(img->GetAttribute("h"));

  TXmlNode* list = root->FindChild("framelist");
  if (!list) {
    error = Message("Animation %s does not contain a framelist node", shownName);
    return false;
  }
  // Frames are cleared first, so parsing into a used sequence does not append to its old frames.
  sequence.frames.clear();
  list->BeginChildren();
  TString childName;
  TXmlNode* child = nullptr;
  while (list->NextChild(childName, child)) {
    if (childName != "frame") continue;
    // The pointer is taken and used before push_back, which may reallocate the vector.
    const TAnimationFrame* previous = sequence.frames.empty() ? nullptr : &sequence.frames.back();
    TAnimationFrame frame;
    ReadFrame(*child, previous, frame);
    sequence.frames.push_back(std::move(frame));
  }
  if (sequence.frames.empty()) {
    error = Message("Animation %s does not contain any frames!", shownName);
    return false;
  }

  sequence.script.clear();
  if (TXmlNode* script = root->FindChild("script")) {
    sequence.script = script->GetAttribute("luascript");
    // The attribute wins. The element's text is used only when the attribute is empty or missing.
    if (sequence.script.empty()) sequence.script = script->GetText();
  }
  // An empty script element counts as none: the default script plays the frames.
  sequence.hasScript = !sequence.script.empty();
  return true;
}

bool ParseAnimationXmlText(std::string_view text, const TString& fileName, TAnimationSequence& sequence,
                           TString& error) {
  TXmlNode document;
  document.LoadString(text);
  return ParseAnimationXml(document, fileName, sequence, error);
}

// --- writing ---

namespace {

TString Number(float v) {
  char text[32];
  auto [end, ec] = std::to_chars(text, text + sizeof text, v);
  // to_chars gives the shortest text that reads back as the same float. On an error, the value is
  // written as 0.
  return ec == std::errc() ? TString(text, end) : TString("0");
}

class TXmlWriter {
 public:
  void Open(const char* name) {
    Indent();
    out_ += "<";
    out_ += name;
  }
  void Attribute(const char* name, const TString& value) {
    out_ += " ";
    out_ += name;
    out_ += "=\"";
    AppendXmlEscaped(out_, value);
    out_ += "\"";
  }
  void Attribute(const char* name, int value) { Attribute(name, std::to_string(value)); }
  void EndEmpty() { out_ += "/>\n"; }
  void EndOpen() {
    out_ += ">\n";
    ++depth_;
  }
  void Close(const char* name) {
    // Depth drops before indenting, so the closing tag lines up with its opening tag.
    --depth_;
    Indent();
    out_ += "</";
    out_ += name;
    out_ += ">\n";
  }
  TString Take() { return std::move(out_); }

 private:
  void Indent() { out_.append(static_cast<size_t>(depth_) * 2, ' '); }
  TString out_;
  int depth_ = 0;
};

}  // namespace

TString WriteAnimationXml(const TAnimationSequence& sequence) {
  TXmlWriter xml;
  xml.Open("sequence");
  xml.Attribute("name", sequence.name);
  if (!sequence.source.empty()) xml.Attribute("source", sequence.source);
  xml.EndOpen();

  xml.Open("img");
  xml.Attribute("name", sequence.image);
  if (!sequence.mask.empty()) xml.Attribute("mask", sequence.mask);
  xml.Attribute("regx", sequence.regX);
  xml.Attribute("regy", sequence.regY);
  xml.Attribute("w", sequence.width);
  xml.Attribute("h", sequence.height);
  xml.EndEmpty();

  xml.Open("framelist");
  xml.EndOpen();
  TAnimationFrame none;
  // Starting from a default frame means that a first frame without a transform writes no xform,
  // which matches what the reader assumes.
  const TAnimationFrame* previous = &none;
  for (const auto& frame : sequence.frames) {
    xml.Open("frame");
    xml.Attribute("name", frame.name);
    xml.Attribute("x", frame.x);
    xml.Attribute("y", frame.y);
    xml.Attribute("w", frame.w);
    xml.Attribute("h", frame.h);
    if (frame.alpha != 1) xml.Attribute("alpha", Number(frame.alpha));
    // regx and regy are always written, so the reader never has to inherit a registration point
    // from this output.
    xml.Attribute("regx", frame.regX);
    xml.Attribute("regy", frame.regY);
    if (frame.xform != previous->xform) {
      TString values;
      for (size_t i = 0; i < frame.xform.size(); ++i) {
        if (i > 0) values += ' ';
        values += Number(frame.xform[i]);
      }
      xml.Attribute("xform", values);
    }
    if (frame.anchors.empty()) {
      xml.EndEmpty();
    } else {
      xml.EndOpen();
      for (const auto& anchor : frame.anchors) {
        xml.Open("anchor");
        xml.Attribute("name", anchor.name);
        xml.Attribute("x", anchor.x);
        xml.Attribute("y", anchor.y);
        xml.EndEmpty();
      }
      xml.Close("frame");
    }
    previous = &frame;
  }
  xml.Close("framelist");

  // The script goes out escaped as an attribute. A sequence whose file carried no script writes no
  // script element, so reading the output back again gives an empty script and hasScript false.
  if (sequence.hasScript) {
    xml.Open("script");
    xml.Attribute("luascript", sequence.script);
    xml.EndEmpty();
  }
  xml.Close("sequence");
  return xml.Take();
}

}  // namespace Lanternkit
