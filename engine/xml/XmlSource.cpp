/*
 * Implements the character sources. The base keeps either its own copy of the text or a view of
 * the caller's, together with a read position and the parse state. The string and file sources
 * fill it, inflating "ZXML" data first.
 */
#include "engine/xml/XmlSource.h"

#include "engine/assets/FileSystem.h"
#include "engine/assets/Zxml.h"
#include "engine/core/Log.h"

namespace Lanternkit {

void TGetChar::Rewind() {
  position_ = 0;
  depth = 0;
  endOfInput = false;
  topLevelClosed = false;
}

void TGetChar::SetText(std::string text) {
  storage_ = std::move(text);
  // The view is taken after the move so that it points into storage_, not into the moved-from
  // argument.
  text_ = storage_;
  Rewind();
}

void TGetChar::SetView(std::string_view text) {
  storage_.clear();
  text_ = text;
  Rewind();
}

bool DecodeXmlBytes(std::string bytes, std::string& text, std::string* error) {
  if (!IsZxml(bytes)) {
    text = std::move(bytes);
    return true;
  }
  return InflateZxml(bytes, text, error);
}

TGetCharString::TGetCharString(std::string_view text) {
  if (!IsZxml(text)) {
    SetView(text);
    return;
  }
  std::string inflated;
  std::string error;
  decoded_ = InflateZxml(text, inflated, &error);
  if (!decoded_) LogPrintf("Compressed XML text not read: %s", error.c_str());
  SetText(std::move(inflated));
}

TGetCharFile::TGetCharFile(const TString& name, TPathTrust trust) : name_(name), trust_(trust) { Reopen(); }

bool TGetCharFile::Reopen() {
  std::string bytes;
  open_ = ReadWholeFile(name_, bytes, false, trust_, kXmlMaxFileSize);
  std::string text;
  std::string error;
  if (open_ && !DecodeXmlBytes(std::move(bytes), text, &error)) {
    LogPrintf("Compressed XML file %s not read: %s", name_.c_str(), error.c_str());
    open_ = false;
  }
  // On either failure text is empty, so the parser sees no input.
  SetText(std::move(text));
  return open_;
}

}  // namespace Lanternkit
