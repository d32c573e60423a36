// The engine's XML tree. The reader is tolerant, not validating: it splits the input into tokens and
// builds the tree through the four callbacks below; malformed input gives whatever tree those rules
// give, never an error.
//
// Reading rules, in short:
//  - Text is the content's tokens joined by single spaces (white space is normalised).
//  - Attribute values may be quoted ("two words") or single unquoted tokens (x=1).
//  - Entities &amp; &lt; &gt; &quot; &apos; and &#N; (decimal, one byte) are replaced; an escaped
//    "<" or ">" is never markup.
//  - "<?xml ...?>", "<!DOCTYPE ...>" and comments stay in the tree as empty nodes.
//  - A closing tag closes the current element whatever its name.
//  - Nesting deeper than kXmlMaxDepth is flattened (the deeper elements become empty siblings).
//  - Files and texts starting with "ZXML" are zlib-compressed XML and are inflated first.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Types.h"

namespace Lanternkit {

class TGetChar;

struct TXmlAttribute {
  TString name;
  TString value;
  bool quoted = false;
};

constexpr int kXmlMaxDepth = 256;

class TXmlNode {
 public:
  // An empty document node: the top-level elements become its children.
  TXmlNode() = default;
  explicit TXmlNode(const TString& name) : name_(name) {}
  virtual ~TXmlNode();
  TXmlNode(const TXmlNode&) = delete;
  TXmlNode& operator=(const TXmlNode&) = delete;

  // Parser callbacks.
  virtual TXmlNode* BeginChild(const TString& name);  // appends and returns a new child
  virtual void EndTag() {}
  virtual void AddText(const char* token, size_t length);  // joined to the text with one space
  virtual void AddAttribute(const TString& name, const TString& value, bool quoted);  // always appends

  // Parses a file through the file layer (a data name: it cannot leave its folder). Loading only
  // appends; a missing or undecodable file leaves the node as it was. False when the file could
  // not be read.
  bool LoadFile(const TString& name);
  // The same for a file named by the engine itself, which may use a "::" raw path.
  bool LoadEngineFile(const TString& name);
  // Parses a text in memory ("ZXML" data too). False only for undecodable "ZXML" data.
  bool LoadString(std::string_view text);
  // Parses from any source.
  void Parse(TGetChar& source);

  // First child with exactly that name (case-sensitive), or null.
  TXmlNode* FindChild(const TString& name) const;
  void BeginChildren() { childCursor_ = 0; }
  // The next child in document order; false at the end.
  bool NextChild(TString& name, TXmlNode*& node);
  bool NextChild(TXmlNode*& node);

  // Value of the first attribute with that name (case-sensitive), or empty.
  TString GetAttribute(const TString& name, bool* quoted = nullptr) const;
  bool HasAttribute(const TString& name) const;
  void BeginAttributes() { attributeCursor_ = 0; }
  bool NextAttribute(TString& name, TString& value);

  const TString& GetName() const { return name_; }
  const TString& GetText() const { return text_; }
  void SetText(const TString& text) { text_ = text; }

  TXmlNode* AddChild(const TString& name);
  // Replaces the value of the first attribute with that name, or appends one; marked quoted.
  void SetAttribute(const TString& name, const TString& value);

  const std::vector<std::unique_ptr<TXmlNode>>& Children() const { return children_; }
  const std::vector<TXmlAttribute>& Attributes() const { return attributes_; }
  size_t ChildCount() const { return children_.size(); }

  // Serialises the node and its subtree: 4-space indents, one attribute a line, escaped text.
  TString ToText() const;

 private:
  void WriteText(TString& out, int indent) const;

  TString name_;
  TString text_;
  std::vector<std::unique_ptr<TXmlNode>> children_;
  std::vector<TXmlAttribute> attributes_;
  size_t childCursor_ = 0;
  size_t attributeCursor_ = 0;
  mutable size_t sizeHint_ = 4096;
};

}  // namespace Lanternkit
