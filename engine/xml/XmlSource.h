// Character sources for the XML reader. A source holds the whole text in memory (files are read
// once, "ZXML" files inflated), so the reader scans a contiguous buffer; it also carries the parse
// state (nesting depth, end of input, top level closed).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/assets/FileSystem.h"
#include "engine/core/Types.h"

namespace Lanternkit {

class TGetChar {
 public:
  virtual ~TGetChar() = default;

  // Steps back over the last byte read when it equals c; returns c, or -1 when that is impossible.
  int Unget(int c) {
    if (c < 0 || position_ == 0 || static_cast<unsigned char>(text_[position_ - 1]) != c) return -1;
    --position_;
    return c;
  }
  // The next byte, or -1 at the end.
  int Get() { return position_ < text_.size() ? static_cast<unsigned char>(text_[position_++]) : -1; }
  // Back to the start; the parse state is reset as well.
  virtual void Rewind();
  // Reads the underlying file again (files only); false for other sources.
  virtual bool Reopen() { return false; }

  // The unread rest of the text.
  std::string_view Remaining() const { return text_.substr(position_); }
  void Skip(size_t count) { position_ = count < text_.size() - position_ ? position_ + count : text_.size(); }
  std::string_view Text() const { return text_; }

  // Parse state.
  int depth = 0;
  bool endOfInput = false;
  bool topLevelClosed = false;

 protected:
  // The source owns the text.
  void SetText(std::string text);
  // The source reads text held by the caller, which must outlive it.
  void SetView(std::string_view text);

 private:
  std::string storage_;
  std::string_view text_;
  size_t position_ = 0;
};

// A text in memory, read in place (it must outlive the source); a text starting with "ZXML" is
// inflated first (an undecodable one reads as empty).
class TGetCharString : public TGetChar {
 public:
  explicit TGetCharString(std::string_view text);
  // False when the text was "ZXML" data that could not be inflated.
  bool Decoded() const { return decoded_; }

 private:
  bool decoded_ = true;
};

// A file read through the file layer. A "ZXML" file is inflated; a missing, oversized or undecodable
// file reads as empty (with one log line for the last two). Data names by default; the engine's own
// calls may pass TPathTrust::Engine to use a "::" raw path.
class TGetCharFile : public TGetChar {
 public:
  explicit TGetCharFile(const TString& name, TPathTrust trust = TPathTrust::Data);
  bool Reopen() override;
  bool IsOpen() const { return open_; }

 private:
  TString name_;
  TPathTrust trust_;
  bool open_ = false;
};

// Files larger than this are not read.
constexpr size_t kXmlMaxFileSize = 64u * 1024 * 1024;

// Decodes the bytes of an XML file: plain text as is, "ZXML" inflated. False (and `text` empty) when
// a "ZXML" header or stream is bad; `error` says why.
bool DecodeXmlBytes(std::string bytes, std::string& text, std::string* error = nullptr);

}  // namespace Lanternkit
