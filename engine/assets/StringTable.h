// The localized string table: label to text, read from spreadsheet XML files (plain or "ZXML").
//
// File rule: for every "<Row", the text between the first "<Data" element's ">" and the next "<" is
// the label, and the second "<Data" element's text is the value (empty when the row has no second
// cell). Later rows and files replace earlier labels.
//
// GetString expands the text from left to right: "%%" gives "%"; "%N%" (N from 1 to the argument
// count) gives argument N, where an argument "%%" gives "%" and "%label%" the text of that label;
// "%name%" gives the text of the label "name". Referenced texts are not expanded again. A missing
// label, an argument number out of range or a missing referenced label gives "#####".
#pragma once

#include <cstddef>
#include <initializer_list>
#include <map>
#include <string_view>
#include <vector>

#include "engine/core/Types.h"

namespace Lanternkit {

class TStringTable {
 public:
  // The process's table.
  static TStringTable& Instance();

  // Adds the rows of a file read through the file layer; false when it cannot be read or decoded.
  bool Load(const TString& fileName);
  // Adds the rows of a file's bytes ("ZXML" data is inflated); returns the number of rows read, or -1
  // when "ZXML" data does not decode.
  int LoadBytes(std::string_view bytes);
  // The start-up order: "strings.xml", then every indexed "user:string*.xml", then "common:string*.xml".
  // True when "strings.xml" loaded.
  bool LoadStartupTables();

  TString GetString(const TString& label, int argumentCount, const TString* arguments) const;
  TString GetString(const TString& label, std::initializer_list<TString> arguments = {}) const;
  TString GetString(const TString& label, const std::vector<TString>& arguments) const;

  // Null when absent.
  const TString* Find(const TString& label) const;
  void Set(const TString& label, const TString& text) { strings_[label] = text; }
  size_t Size() const { return strings_.size(); }
  const std::map<TString, TString>& Strings() const { return strings_; }
  void Clear() { strings_.clear(); }

  static constexpr const char* kMissing = "#####";

 private:
  bool Expand(const TString& label, const TString& text, int argumentCount, const TString* arguments,
              TString& out) const;

  std::map<TString, TString> strings_;
};

// Spreadsheet cell text with its entities replaced (&amp; &lt; &gt; &quot; &apos; &#N; &#xN;).
TString DecodeCellText(std::string_view raw);

}  // namespace Lanternkit
