/*
 * Implements the XML tree node. The parser fills a node through BeginChild, AddText and
 * AddAttribute. The Load functions wrap a file or a string in a character source and hand it to
 * ParseXml, and ToText writes the subtree back out through WriteText. The node owns its children,
 * and the child and attribute cursors turn NextChild and NextAttribute into iterations that
 * BeginChildren and BeginAttributes restart.
 */
#include "engine/xml/XmlNode.h"

#include "engine/xml/XmlEscape.h"
#include "engine/xml/XmlParser.h"
#include "engine/xml/XmlSource.h"

namespace Lanternkit {

TXmlNode::~TXmlNode() {
  // Grandchildren move up into this node's list before anything is freed, so that no destructor
  // recurses: trees built by hand to any depth are safe to drop.
  for (size_t i = 0; i < children_.size(); ++i) {
    // This refers to the child's own vector, so pushing onto children_ below (which may
    // reallocate) leaves it valid. The loop reads size() on every pass, so the nodes moved up are
    // flattened in turn.
    auto& grandchildren = children_[i]->children_;
    if (grandchildren.empty()) continue;
    for (auto& grandchild : grandchildren) children_.push_back(std::move(grandchild));
    children_[i]->children_.clear();
  }
}

TXmlNode* TXmlNode::BeginChild(const TString& name) { return AddChild(name); }

void TXmlNode::AddText(const char* token, size_t length) {
  // Tokens arrive with white space stripped, so "hello   world" arrives as two tokens and is
  // stored as "hello world".
  if (!text_.empty()) text_.push_back(' ');
  text_.append(token, length);
}

void TXmlNode::AddAttribute(const TString& name, const TString& value, bool quoted) {
  if (attributes_.empty()) attributes_.reserve(4);  // one allocation for the usual few
  attributes_.push_back({name, value, quoted});
}

bool TXmlNode::LoadFile(const TString& name) {
  TGetCharFile source(name);
  Parse(source);
  // Reports whether the file could be read and decoded, not whether the parse found anything in
  // it.
  return source.IsOpen();
}

bool TXmlNode::LoadEngineFile(const TString& name) {
  TGetCharFile source(name, TPathTrust::Engine);
  Parse(source);
  return source.IsOpen();
}

bool TXmlNode::LoadString(std::string_view text) {
  TGetCharString source(text);
  Parse(source);
  return source.Decoded();
}

void TXmlNode::Parse(TGetChar& source) { ParseXml(source, *this); }

TXmlNode* TXmlNode::FindChild(const TString& name) const {
  for (const auto& child : children_)
    if (child->name_ == name) return child.get();
  return nullptr;
}

bool TXmlNode::NextChild(TString& name, TXmlNode*& node) {
  if (!NextChild(node)) return false;
  name = node->name_;
  return true;
}

bool TXmlNode::NextChild(TXmlNode*& node) {
  // The cursor is not reset here: after returning false it stays at the end until BeginChildren is
  // called.
  if (childCursor_ >= children_.size()) return false;
  node = children_[childCursor_++].get();
  return true;
}

TString TXmlNode::GetAttribute(const TString& name, bool* quoted) const {
  for (const auto& attribute : attributes_) {
    if (attribute.name == name) {
      if (quoted) *quoted = attribute.quoted;
      return attribute.value;
    }
  }
  // A missing attribute gives an empty string and unquoted, the same as an attribute that is
  // present with an empty value; HasAttribute tells the two apart.
  if (quoted) *quoted = false;
  return {};
}

bool TXmlNode::HasAttribute(const TString& name) const {
  for (const auto& attribute : attributes_)
    if (attribute.name == name) return true;
  return false;
}

bool TXmlNode::NextAttribute(TString& name, TString& value) {
  if (attributeCursor_ >= attributes_.size()) return false;
  const auto& attribute = attributes_[attributeCursor_++];
  name = attribute.name;
  value = attribute.value;
  return true;
}

TXmlNode* TXmlNode::AddChild(const TString& name) {
  if (children_.empty()) children_.reserve(4);
  children_.push_back(std::make_unique<TXmlNode>(name));
  return children_.back().get();
}

void TXmlNode::SetAttribute(const TString& name, const TString& value) {
  for (auto& attribute : attributes_) {
    if (attribute.name == name) {
      attribute.value = value;
      // Any value set here is written back in quotes by WriteText, even when it replaced an
      // unquoted one.
      attribute.quoted = true;
      return;
    }
  }
  attributes_.push_back({name, value, true});
}

// --- serialising ---

TString TXmlNode::ToText() const {
  TString out;
  // Reserves the largest size any earlier call produced (4096 at first), so repeated serialising
  // rarely reallocates.
  out.reserve(sizeHint_);
  WriteText(out, 0);
  if (out.size() > sizeHint_) sizeHint_ = out.size();
  return out;
}

void TXmlNode::WriteText(TString& out, int indent) const {
  // For a node "a" at indent 0 with a quoted x=1 and text "hi", this writes "<a", then "
  // x=\"1\">", then "hi", then the children at indent 4, then "</a>", each on its own line.
  out.append(indent, ' ');
  out += '<';
  AppendXmlEscaped(out, name_);
  for (const auto& attribute : attributes_) {
    out += '\n';
    out.append(indent + 4, ' ');
    AppendXmlEscaped(out, attribute.name);
    out += '=';
    if (attribute.quoted) out += '"';
    AppendXmlEscaped(out, attribute.value);
    if (attribute.quoted) out += '"';
  }
  out += ">\n";
  if (!text_.empty()) {
    out.append(indent, ' ');
    AppendXmlEscaped(out, text_);
    out += '\n';
  }
  for (const auto& child : children_) child->WriteText(out, indent + 4);
  out.append(indent, ' ');
  out += "</";
  AppendXmlEscaped(out, name_);
  out += ">\n";
}

}  // namespace Lanternkit
