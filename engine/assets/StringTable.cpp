/*
 * Builds a table from labels to strings out of XML rows and expands labels on request. LoadBytes
 * accepts plain or Zxml-compressed text, cuts it into "<Row" sections and takes each row's first
 * two "<Data" cells as label and value. It decodes their entities and stores them in strings_,
 * where a later row or file overwrites an existing label. LoadStartupTables loads "strings.xml"
 * first, then the extra tables found directly in the user and common folders. GetString looks up
 * the label, expands its %-escapes through Expand, falls back to kMissing with a log line, and
 * scrambles the result when the "stringtest" setting is on.
 */
#include "engine/assets/StringTable.h"

#include <cstdlib>

#include "engine/assets/FileSystem.h"
#include "engine/assets/Zxml.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace Lanternkit {

namespace {

constexpr size_t npos = std::string_view::npos;

// The next "<Row" or "<Data" tag (the name must end there, so "<Rows" does not count).
size_t FindTag(std::string_view text, std::string_view tag, size_t from) {
  // A hit that fails the name-boundary test restarts the search one byte further on.
  for (size_t at = text.find(tag, from); at != npos; at = text.find(tag, at + 1)) {
    size_t after = at + tag.size();
    // A tag at the very end of the text has no following byte and ends the search.
    if (after >= text.size()) return npos;
    char next = text[after];
    // Example: in "<Rows><Row>", the first hit is followed by 's' and skipped; the second is
    // followed by '>' and returned.
    if (next == '>' || next == '/' || next == ' ' || next == '\t' || next == '\r' || next == '\n') return at;
  }
  return npos;
}

// The text of the "<Data" element at or after `from` within the row; `next` gets where to go on.
bool CellText(std::string_view row, size_t from, std::string_view& text, size_t& next) {
  size_t tag = FindTag(row, "<Data", from);
  if (tag == npos) return false;
  size_t open = row.find('>', tag);
  if (open == npos) return false;
  // The text ends at the next '<', so nested markup cuts it short. With no '<', the rest of the
  // row is taken.
  size_t close = row.find('<', open + 1);
  if (close == npos) close = row.size();
  text = row.substr(open + 1, close - open - 1);
  // next points at that '<', so the following cell search starts after this cell's text.
  next = close;
  return true;
}

void AppendUtf8(TString& out, unsigned long code) {
  // NUL, values above U+10FFFF and surrogate halves are replaced by U+FFFD.
  if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
  // One UTF-8 byte below 0x80, two below 0x800, three below 0x10000, otherwise four. Example: 0xE9
  // gives the bytes C3 A9.
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (code >> 18)));
    out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

bool IsStringsFileName(std::string_view rest) {
  // Example: "strings_fr.xml" matches, while "mystrings.xml" and "sub/strings.xml" do not. ".xml"
  // may occur anywhere in the name.
  return rest.substr(0, 6) == "string" && rest.find(".xml") != npos && rest.find('/') == npos;
}

bool StringTestOn() {
  // Any non-empty value other than "0" turns scrambling on.
  TString value = GetSetting("stringtest");
  return !value.empty() && value != "0";
}

// "stringtest": every character that is not a space becomes "x" (UTF-8 sequences count once).
TString Scramble(const TString& text) {
  TString out;
  for (size_t i = 0; i < text.size(); ++i) {
    auto byte = static_cast<unsigned char>(text[i]);
    // UTF-8 continuation bytes (10xxxxxx) are skipped, so each multi-byte character yields one
    // 'x'.
    if ((byte & 0xC0) == 0x80) continue;
    out.push_back(byte == ' ' ? ' ' : 'x');
  }
  return out;
}

}  // namespace

TString DecodeCellText(std::string_view raw) {
  TString out;
  out.reserve(raw.size());
  for (size_t i = 0; i < raw.size();) {
    if (raw[i] != '&') {
      out.push_back(raw[i++]);
      continue;
    }
    size_t semicolon = raw.find(';', i);
    // Only a ';' within 12 bytes after the '&' closes an entity. Otherwise entity stays empty and
    // the '&' is copied as ordinary text.
    std::string_view entity = semicolon == npos || semicolon - i > 12 ? std::string_view() : raw.substr(i, semicolon - i + 1);
    static constexpr struct {
      std::string_view name;
      char byte;
    } kNamed[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    bool done = false;
    // Named entities are compared whole and case-sensitively.
    for (const auto& named : kNamed) {
      if (entity == named.name) {
        out.push_back(named.byte);
        done = true;
      }
    }
    // Numeric forms "&#N;" and "&#xH;": the digits lie between "#" or "#x" and the ';'.
    if (!done && entity.size() > 3 && entity[1] == '#') {
      bool hex = entity[2] == 'x' || entity[2] == 'X';
      // Example: "&#x41;" has size 6, so the digits start at 3 with length 6 - 4 = 2, giving "41".
      std::string digits(entity.substr(hex ? 3 : 2, entity.size() - (hex ? 4 : 3)));
      char* end = nullptr;
      unsigned long code = digits.empty() ? 0 : std::strtoul(digits.c_str(), &end, hex ? 16 : 10);
      // The whole digit string must parse, and signs and spaces are refused because strtoul would
      // accept them. "&#-5;" stays literal. A value of 0 or one too large for U+10FFFF becomes
      // U+FFFD in AppendUtf8.
      if (!digits.empty() && end && *end == '\0' && digits.find_first_of("+- ") == npos) {
        AppendUtf8(out, code);
        done = true;
      }
    }
    if (done) {
      // Skips past the ';' of a decoded entity. Otherwise only the '&' is copied and scanning
      // resumes right after it.
      i = semicolon + 1;
    } else {
      out.push_back(raw[i++]);
    }
  }
  return out;
}

TStringTable& TStringTable::Instance() {
  static TStringTable table;
  return table;
}

int TStringTable::LoadBytes(std::string_view bytes) {
  std::string inflated;
  // Compressed input is inflated into a local string that lives until the function returns, so
  // bytes can view it.
  if (IsZxml(bytes)) {
    std::string error;
    // -1 only for compressed data that does not decode; text without rows gives 0.
    if (!InflateZxml(bytes, inflated, &error)) return -1;
    bytes = inflated;
  }
  int rows = 0;
  for (size_t at = FindTag(bytes, "<Row", 0); at != npos;) {
    // Searching from at + 4 skips this row's own "<Row" tag.
    size_t next = FindTag(bytes, "<Row", at + 4);
    // A row runs to the next "<Row" or the end of the text, and a "</Row" cuts it short. FindTag
    // never matches "</Row" because that text starts with "</".
    std::string_view row = bytes.substr(at, next == npos ? npos : next - at);
    size_t rowEnd = row.find("</Row");
    if (rowEnd != npos) row = row.substr(0, rowEnd);
    std::string_view label, value;
    size_t after = 0;
    // The first cell is the label and the second the value; a missing second cell gives an empty
    // value. Rows without a label cell, or with an empty label, are skipped and not counted.
    if (CellText(row, 0, label, after)) {
      if (!CellText(row, after, value, after)) value = {};
      if (!label.empty()) {
        strings_[DecodeCellText(label)] = DecodeCellText(value);
        ++rows;
      }
    }
    at = next;
  }
  return rows;
}

bool TStringTable::Load(const TString& fileName) {
  std::string bytes;
  // Read in binary mode so the Zxml check sees the bytes exactly as stored; the size cap is
  // kZxmlMaxTextSize.
  if (!ReadWholeFile(fileName, bytes, false, TPathTrust::Data, kZxmlMaxTextSize)) return false;
  // A readable file with no rows still counts as loaded.
  if (LoadBytes(bytes) < 0) {
    LogPrintf("String table %s: the compressed data does not decode", fileName.c_str());
    return false;
  }
  return true;
}

bool TStringTable::LoadStartupTables() {
  // The result reflects only "strings.xml". The extra tables load afterwards without affecting it
  // and can override its labels.
  bool loaded = Load("strings.xml");
  // Indexed names under each prefix that start with "string", contain ".xml" and sit directly in
  // that folder are loaded in name order.
  for (const char* prefix : {"user:", "common:"}) {
    for (const auto& name : TFileIndex::Instance().NamesUnder(prefix))
      if (IsStringsFileName(std::string_view(name).substr(std::string_view(prefix).size()))) Load(name);
  }
  return loaded;
}

const TString* TStringTable::Find(const TString& label) const {
  auto it = strings_.find(label);
  return it == strings_.end() ? nullptr : &it->second;
}

bool TStringTable::Expand(const TString& label, const TString& text, int argumentCount, const TString* arguments,
                          TString& out) const {
  // out is cleared first; when Expand returns false, out holds partial text.
  out.clear();
  for (size_t i = 0; i < text.size();) {
    if (text[i] != '%') {
      out.push_back(text[i++]);
      continue;
    }
    size_t close = text.find('%', i + 1);
    if (close == npos) {
      // An unmatched '%' is logged and the rest of the text is copied literally; the expansion
      // still succeeds.
      LogPrintf("Non-matched percent (%%) escape found in string %s, '%s'", label.c_str(), text.c_str());
      out.append(text, i, npos);
      return true;
    }
    std::string_view inner = std::string_view(text).substr(i + 1, close - i - 1);
    i = close + 1;
    // "%%" yields a single '%'.
    if (inner.empty()) {
      out.push_back('%');
      continue;
    }
    if (inner.find_first_not_of("0123456789") == npos) {
      // More than 9 digits is treated as 0 so atol cannot overflow, and 0 then fails the range
      // check. Example: with two arguments, "%2%" inserts arguments[1] and "%3%" fails the
      // expansion.
      long number = inner.size() > 9 ? 0 : std::atol(std::string(inner).c_str());
      if (number < 1 || number > argumentCount) return false;
      const TString& argument = arguments[number - 1];
      // An argument "%%" inserts '%'. An argument of the form "%label%" inserts that label's
      // stored text unexpanded. Any other argument is inserted as is.
      if (argument == "%%") {
        out.push_back('%');
      } else if (argument.size() >= 2 && argument.front() == '%' && argument.back() == '%') {
        const TString* referenced = Find(argument.substr(1, argument.size() - 2));
        if (!referenced) return false;
        out += *referenced;
      } else {
        out += argument;
      }
      continue;
    }
    // Any other escape names a label whose stored text is inserted without further expansion; an
    // unknown label fails the expansion.
    const TString* referenced = Find(TString(inner));
    if (!referenced) return false;
    out += *referenced;
  }
  return true;
}

TString TStringTable::GetString(const TString& label, int argumentCount, const TString* arguments) const {
  // A null arguments pointer counts as no arguments, so Expand never reads through it.
  if (!arguments) argumentCount = 0;
  const TString* text = Find(label);
  TString result;
  // A missing label and a failed expansion both log the label and give kMissing.
  if (!text || !Expand(label, *text, argumentCount, arguments, result)) {
    LogPrintf(" ##### : Missing string for label '%s'", label.c_str());
    result = kMissing;
  }
  // Scrambling applies last, to kMissing as well, and the setting is read on every call.
  return StringTestOn() ? Scramble(result) : result;
}

TString TStringTable::GetString(const TString& label, std::initializer_list<TString> arguments) const {
  // An initializer_list's elements are contiguous, so begin() serves as the argument array.
  return GetString(label, static_cast<int>(arguments.size()), arguments.begin());
}

TString TStringTable::GetString(const TString& label, const std::vector<TString>& arguments) const {
  return GetString(label, static_cast<int>(arguments.size()), arguments.data());
}

}  // namespace Lanternkit
