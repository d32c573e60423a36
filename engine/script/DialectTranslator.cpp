/*
 * Rewrites source in the engine's Lua dialect into text that Lua 5.1 accepts, by parsing it with
 * the Lua grammar and recording edits instead of building a tree. The Parser pulls tokens from
 * TDialectLexer with one token of lookahead, and each grammar method appends TEdit insertions or
 * replacements whose text lives in arena_. Loops and break/continue statements are tracked on a
 * stack so that numbered jumps and continue can be lowered into plain breaks, flag variables and
 * repeat ... until true wrappers once each loop closes. Inside repeat bodies local names are
 * tracked so they can be hoisted above such a wrapper. After a successful parse Apply sorts the
 * edits by offset and weaves them into the source; with no edits the output is left untouched.
 */
#include "engine/script/DialectTranslator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/script/DialectLexer.h"
#include "engine/script/ScriptLoader.h"

namespace Lanternkit {

namespace {

// Nesting limit of blocks and expressions, the same count as Lua's own parser.
constexpr int kMaxSyntaxLevels = 200;  // LUAI_MAXCCALLS
// Largest N accepted in break N or continue N.
constexpr int kMaxLoopNumber = 100;

// Binary operators with the dialect's priorities (left, right).
enum class BinOp : uint8_t { None, Add, Sub, Mul, Div, Mod, Pow, Concat, Eq, Ne, Lt, Le, Gt, Ge, And, Or,
                             BitAnd, BitOr, Shl, Shr };

// Left and right binding power: an operator continues an expression only when its left power
// exceeds the current limit, and its right operand is parsed with the right power, so {10, 9}
// groups right to left and equal pairs group left to right.
struct Priority {
  uint8_t left, right;
};

BinOp ToBinOp(TTok kind) {
  switch (kind) {
    case TTok::Plus: return BinOp::Add;
    case TTok::Minus: return BinOp::Sub;
    case TTok::Star: return BinOp::Mul;
    case TTok::Slash: return BinOp::Div;
    case TTok::Percent: return BinOp::Mod;
    case TTok::Caret: return BinOp::Pow;
    case TTok::Concat: return BinOp::Concat;
    case TTok::Equal: return BinOp::Eq;
    case TTok::NotEqual: return BinOp::Ne;
    case TTok::Less: return BinOp::Lt;
    case TTok::LessEqual: return BinOp::Le;
    case TTok::Greater: return BinOp::Gt;
    case TTok::GreaterEqual: return BinOp::Ge;
    case TTok::And: return BinOp::And;
    case TTok::Or: return BinOp::Or;
    case TTok::Ampersand: return BinOp::BitAnd;
    case TTok::Bar: return BinOp::BitOr;
    case TTok::ShiftLeft: return BinOp::Shl;
    case TTok::ShiftRight: return BinOp::Shr;
    default: return BinOp::None;
  }
}

// Bitwise operators sit above arithmetic and below power, so a + b & c parses as a + (b & c) and a
// & b == c as (a & b) == c.
Priority PriorityOf(BinOp op) {
  switch (op) {
    case BinOp::Add: case BinOp::Sub: return {6, 6};
    case BinOp::Mul: case BinOp::Div: case BinOp::Mod: return {7, 7};
    case BinOp::Pow: return {10, 9};
    case BinOp::Concat: return {5, 4};
    case BinOp::Eq: case BinOp::Ne: case BinOp::Lt: case BinOp::Le: case BinOp::Gt: case BinOp::Ge: return {3, 3};
    case BinOp::And: return {2, 2};
    case BinOp::Or: return {1, 1};
    case BinOp::BitAnd: case BinOp::BitOr: case BinOp::Shl: case BinOp::Shr: return {8, 8};
    case BinOp::None: break;
  }
  return {0, 0};
}
// Unary operands are parsed with limit 8, which also stops at the bitwise operators: -a & b groups
// as (-a) & b.
constexpr int kUnaryPriority = 8;

// The helper each rewritten operator calls.
const char* HelperOf(BinOp op) {
  // An operator with a helper is written as a call: a & b becomes __band(a , b), the operator
  // token replaced by a comma; operators without one stay as written.
  switch (op) {
    case BinOp::Pow: return "__bxor(";
    case BinOp::BitAnd: return "__band(";
    case BinOp::BitOr: return "__bor(";
    case BinOp::Shl: return "__shl(";
    case BinOp::Shr: return "__shr(";
    default: return nullptr;
  }
}

// Tokens that end a block; Chunk stops before them without consuming them.
bool BlockFollows(TTok kind) {
  return kind == TTok::Else || kind == TTok::Elseif || kind == TTok::End || kind == TTok::Until || kind == TTok::Eof;
}

// Lua 5.1's reading of a numeral (decimal, or hexadecimal through strtoul).
bool ParseNumber(std::string_view text, double& value) {
  // Copied so strtod and strtoul see a terminated string. When strtod stops at an 'x' the text is
  // reread from its start by strtoul in base 16; either way it is a number only if the whole text
  // was consumed, so "3a" fails.
  std::string s(text);
  char* end = nullptr;
  value = std::strtod(s.c_str(), &end);
  if (end == s.c_str()) return false;
  if (*end == 'x' || *end == 'X') value = static_cast<double>(std::strtoul(s.c_str(), &end, 16));
  return *end == '\0';
}

// The line ends in `span`, each run of them followed by a space, for a replacement of text that spans
// lines: the runs keep their characters (Lua counts CR LF and LF CR as one line end, CR and LF alone as
// one each), and the spaces keep runs apart from each other and from what follows.
std::string LineEndsOf(std::string_view span) {
  // Keeps the line count of replaced text: for "break\r\n\n  2" the only run is "\r\n\n", so the
  // result is "\r\n\n ".
  std::string out;
  for (size_t i = 0; i < span.size();) {
    size_t run = span.find_first_of("\r\n", i);
    if (run == std::string_view::npos) break;
    size_t after = span.find_first_not_of("\r\n", run);
    if (after == std::string_view::npos) after = span.size();
    out.append(span.substr(run, after - run));
    out += ' ';
    i = after;
  }
  return out;
}

}  // namespace

// An edit of the source: an insertion (end == offset) or a replacement of [offset, end).
struct TEdit {
  // The order of these values is the tie-break in Apply at one offset, so they must stay in this
  // order.
  enum Kind : uint8_t { Closing = 0, Statement = 1, Opening = 2, Replacement = 3 };
  uint32_t offset, end;
  Kind kind;
  // Insertion counter; edits of the same kind at one offset are ordered by it.
  uint32_t seq;
  uint32_t text, length;  // in the text arena
};

// Recursive-descent parser over the Lua grammar that only validates and records edits; it keeps
// the first error in Lua's message format and then runs down to Eof.
class TDialectTranslator::Parser {
 public:
  bool Run(std::string_view source, std::string_view chunkName, std::string& out, bool& changed, std::string& error);

 private:
  // --- loops and jumps ---
  struct Loop {
    uint32_t bodyStart = 0;   // just after `do` / `repeat`
    uint32_t closeStart = 0;  // start of `end` / `until`
    uint32_t loopEnd = 0;     // after `end`, or after the `until` condition
    bool wrapped = false;     // the body runs inside a `repeat ... until true` so that continue can break it
    // Set once the flag variable for breaks into this loop has been declared in its body, so later
    // jumps reuse it.
    bool breakFlag = false;
    bool continueFlag = false;
    // Index into repeatContexts_ when the loop is a repeat loop, else -1.
    int repeatContext = -1;
    // Head of the list of jumps that target this loop, linked through Jump::next.
    int firstJump = -1;
    // Equals the loop's index in loops_ and numbers its flag variables.
    int id = 0;
  };
  struct Jump {
    uint32_t start, end;  // the statement, replaced when its lowering differs from a plain break
    bool isContinue;
    bool plain;  // `break` without a number
    uint32_t chain, chainLength;  // loops from the innermost to the target, in chainPool_
    int next;
  };
  // A repeat loop whose body locals are hoisted (renamed) when it gets a continue wrapper, so that its
  // `until` condition still sees them.
  struct RepeatContext {
    int loop;
    // Block and function depth of the repeat body; only locals declared at exactly these depths
    // are hoisted.
    int blockDepth;
    int functionDepth;
    // Renaming edits held back until CloseLoop knows the loop is wrapped; they are dropped
    // otherwise.
    std::vector<TEdit> edits;
    std::string declarations;  // ", name" list
  };
  struct ScopeEntry {
    std::string_view name;
    int context;          // repeat context that hoists it, or -1
    uint32_t hoisted;     // arena offset of its new name
    uint32_t hoistedLength;
  };

  // --- tokens ---
  void Advance();
  // One token of lookahead held in ahead_; the next Advance takes it instead of lexing.
  TTok Peek();
  bool Test(TTok kind);
  void Check(TTok kind);
  void CheckMatch(TTok what, TTok who, int line);
  void ErrorExpected(TTok kind);
  void SyntaxError(const std::string& message);
  void Fail(const std::string& message);
  bool Failed() const { return failed_; }
  bool EnterLevel();
  void LeaveLevel() { --level_; }

  // --- grammar ---
  void Chunk();
  void Block();
  bool Statement();
  void IfStatement(int line);
  void TestThenBlock();
  void WhileStatement(int line);
  void ForStatement(int line);
  void RepeatStatement(int line);
  void FunctionStatement(int line);
  void LocalStatement();
  void LocalFunction();
  void JumpStatement();
  void ExpressionStatement();
  void Body(bool method, int line);
  void ExpressionList();
  void Expression() { SubExpression(0); }
  void SubExpression(int limit);
  void SimpleExpression();
  void PrimaryExpression();
  void PrefixExpression();
  void FunctionArguments();
  void Constructor();
  void CheckName();
  void NameReference(const TToken& token);

  // --- loops ---
  int OpenLoop(uint32_t bodyStart);
  void CloseLoop(int loop);
  void ResolveJump(const Jump& jump, Loop& target, std::string& bodyLocals);
  std::string FlagName(const Loop& loop, bool isContinue) const;
  void AddCheck(uint32_t offset, const std::string& flag);

  // --- scopes (tracked only inside repeat bodies) ---
  bool Tracking() const { return !repeatContexts_.empty(); }
  // Each block records the scope size at entry; LeaveBlock cuts scope_ back to it, dropping the
  // block's names.
  void EnterBlock() { blockMarks_.push_back(scope_.size()), ++blockDepth_; }
  void LeaveBlock() {
    scope_.resize(std::min(scope_.size(), blockMarks_.back()));
    blockMarks_.pop_back();
    --blockDepth_;
  }
  void Declare(std::string_view name) {
    // Outside repeat bodies names are not recorded, as NameReference does nothing there.
    if (Tracking()) scope_.push_back({name, -1, 0, 0});
  }
  RepeatContext* HoistingContext();
  void HoistLocal(RepeatContext& context, int contextIndex, const TToken& name, std::string_view prefix);

  // --- edits ---
  uint32_t Store(std::string_view text);
  void Insert(uint32_t offset, TEdit::Kind kind, std::string_view text);
  void Replace(const TToken& token, std::string_view text);
  void Apply(std::string& out);

  TDialectLexer lexer_;
  std::string_view source_;
  std::string_view chunkName_;
  TToken current_;
  TToken ahead_;
  bool hasAhead_ = false;
  uint32_t lastEnd_ = 0;  // end offset of the last consumed token
  bool failed_ = false;
  std::string error_;
  int level_ = 0;

  // Edits in the order they were recorded; they are sorted only in Apply.
  std::vector<TEdit> edits_;
  // All edit texts back to back; TEdit refers to them by offset and length, so growing the arena
  // never invalidates an edit.
  std::string arena_;
  uint32_t seq_ = 0;

  std::vector<Loop> loops_;
  std::vector<int> loopStack_;          // open loops of all functions
  std::vector<size_t> functionLoopBase_;  // where each function's loops start in loopStack_
  std::vector<Jump> jumps_;
  std::vector<int> chainPool_;
  std::vector<std::pair<uint32_t, std::string>> checks_;  // (offset, flag) already inserted

  std::vector<RepeatContext> repeatContexts_;
  std::vector<ScopeEntry> scope_;
  std::vector<size_t> blockMarks_;
  int blockDepth_ = 0;
  int functionDepth_ = 0;
  int hoistCounter_ = 0;
};

// --- tokens ---

void TDialectTranslator::Parser::Advance() {
  // lastEnd_ takes the end of the token being left, which is where closings, loop ends and jump
  // ends are placed.
  lastEnd_ = current_.end;
  if (hasAhead_) {
    current_ = ahead_;
    hasAhead_ = false;
    return;
  }
  // After a failure no more tokens are read; the parser sees Eof and unwinds.
  if (failed_) {
    current_.kind = TTok::Eof;
    return;
  }
  // Lexer errors use the lexer's current line and the same chunk prefix as SyntaxError.
  if (!lexer_.Next(current_)) Fail(ChunkId(chunkName_) + ":" + std::to_string(lexer_.Line()) + ": " + lexer_.Error());
}

TTok TDialectTranslator::Parser::Peek() {
  if (!hasAhead_) {
    // An error while peeking is recorded at once and the peeked token becomes Eof.
    if (failed_ || !lexer_.Next(ahead_)) {
      if (!failed_) Fail(ChunkId(chunkName_) + ":" + std::to_string(lexer_.Line()) + ": " + lexer_.Error());
      ahead_.kind = TTok::Eof;
    }
    hasAhead_ = true;
  }
  return ahead_.kind;
}

void TDialectTranslator::Parser::Fail(const std::string& message) {
  // Only the first error is kept.
  if (failed_) return;
  failed_ = true;
  error_ = message;
  // Forcing Eof and dropping the lookahead makes each grammar loop stop at its next test.
  current_.kind = TTok::Eof;
  hasAhead_ = false;
}

void TDialectTranslator::Parser::SyntaxError(const std::string& message) {
  if (failed_) return;
  Fail(ChunkId(chunkName_) + ":" + std::to_string(current_.line) + ": " + message + " near '" +
       lexer_.Describe(current_) + "'");
}

void TDialectTranslator::Parser::ErrorExpected(TTok kind) {
  SyntaxError(std::string("'") + TDialectLexer::KindText(kind) + "' expected");
}

bool TDialectTranslator::Parser::Test(TTok kind) {
  if (current_.kind != kind) return false;
  Advance();
  return true;
}

void TDialectTranslator::Parser::Check(TTok kind) {
  if (current_.kind != kind) {
    ErrorExpected(kind);
    return;
  }
  Advance();
}

void TDialectTranslator::Parser::CheckMatch(TTok what, TTok who, int line) {
  if (Test(what)) return;
  if (line == current_.line) {
    ErrorExpected(what);
  } else {
    SyntaxError(std::string("'") + TDialectLexer::KindText(what) + "' expected (to close '" +
                TDialectLexer::KindText(who) + "' at line " + std::to_string(line) + ")");
  }
}

bool TDialectTranslator::Parser::EnterLevel() {
  // Counts nested blocks and nested subexpressions together; past 200 the parse fails instead of
  // recursing further.
  if (++level_ > kMaxSyntaxLevels) {
    if (!failed_) Fail(ChunkId(chunkName_) + ":" + std::to_string(current_.line) + ": chunk has too many syntax levels");
    return false;
  }
  return true;
}

void TDialectTranslator::Parser::CheckName() {
  if (current_.kind != TTok::Name) {
    ErrorExpected(TTok::Name);
    return;
  }
  Advance();
}

// --- edits ---

uint32_t TDialectTranslator::Parser::Store(std::string_view text) {
  auto offset = static_cast<uint32_t>(arena_.size());
  arena_.append(text);
  return offset;
}

void TDialectTranslator::Parser::Insert(uint32_t offset, TEdit::Kind kind, std::string_view text) {
  edits_.push_back({offset, offset, kind, seq_++, Store(text), static_cast<uint32_t>(text.size())});
}

void TDialectTranslator::Parser::Replace(const TToken& token, std::string_view text) {
  edits_.push_back({token.start, token.end, TEdit::Replacement, seq_++, Store(text), static_cast<uint32_t>(text.size())});
}

void TDialectTranslator::Parser::Apply(std::string& out) {
  // At one offset: closings of expressions that end there, then statements, then openings of
  // expressions that start there (the outermost first), then a replaced token.
  std::stable_sort(edits_.begin(), edits_.end(), [](const TEdit& a, const TEdit& b) {
    if (a.offset != b.offset) return a.offset < b.offset;
    if (a.kind != b.kind) return a.kind < b.kind;
    // Openings at one offset go in reverse order of insertion: in a & b | c the opening for a & b
    // is recorded first and the one for the whole expression later, so the later must come first
    // to give __bor(__band(a , b) , c).
    return a.kind == TEdit::Opening ? a.seq > b.seq : a.seq < b.seq;
  });
  // Reserves room for the source plus every edit text.
  size_t extra = 0;
  for (const TEdit& edit : edits_) extra += edit.length;
  out.clear();
  out.reserve(source_.size() + extra);
  size_t position = 0;
  for (const TEdit& edit : edits_) {
    // Source is copied up to each edit's offset once; several edits at one offset share that
    // point.
    if (edit.offset >= position) {
      out.append(source_.substr(position, edit.offset - position));
      position = edit.offset;
    }
    out.append(arena_, edit.text, edit.length);
    // A replacement skips the replaced source bytes; an insertion leaves the position where it is.
    if (edit.kind == TEdit::Replacement && edit.end > position) position = edit.end;
  }
  out.append(source_.substr(position));
}

// --- driver ---

bool TDialectTranslator::Parser::Run(std::string_view source, std::string_view chunkName, std::string& out,
                                     bool& changed, std::string& error) {
  source_ = source;
  chunkName_ = chunkName;
  lexer_.Reset(source);
  failed_ = false;
  error_.clear();
  hasAhead_ = false;
  lastEnd_ = 0;
  level_ = 0;
  edits_.clear();
  arena_.clear();
  seq_ = 0;
  loops_.clear();
  loopStack_.clear();
  // One base entry for the top level, so a jump there counts only loops outside any function.
  functionLoopBase_.assign(1, 0);
  jumps_.clear();
  chainPool_.clear();
  checks_.clear();
  repeatContexts_.clear();
  scope_.clear();
  blockMarks_.clear();
  blockDepth_ = 0;
  functionDepth_ = 0;
  hoistCounter_ = 0;
  current_ = TToken();

  // Token offsets are 32-bit, so larger sources are refused before lexing.
  if (source.size() >= UINT32_MAX) {
    error = ChunkId(chunkName) + ": script too large";
    return false;
  }
  // Primes current_ and opens the chunk's scope as a block, so top-level locals are popped like
  // any others.
  Advance();
  EnterBlock();
  Chunk();
  LeaveBlock();
  if (!failed_ && current_.kind != TTok::Eof) ErrorExpected(TTok::Eof);
  if (failed_) {
    error = error_;
    return false;
  }
  // Long strings and comments that nest in the 5.0 way get a level that their body does not contain.
  for (const TNestedLong& nested : lexer_.NestedLongs()) {
    std::string_view body = source_.substr(nested.bodyStart, nested.bodyEnd - nested.bodyStart);
    // The new level is the smallest from 1 whose closing bracket does not occur in the body: a
    // body containing "]=]" gets "[==[ ... ]==]".
    std::string equals = "=";
    while (body.find("]" + equals + "]") != std::string_view::npos) equals += '=';
    std::string text = std::string(nested.comment ? "--[" : "[") + equals + "[";
    text.append(body);
    text += "]" + equals + "]";
    TToken whole;
    whole.start = nested.start;
    whole.end = nested.end;
    Replace(whole, text);
  }
  // changed is true whenever any edit was recorded, even one that reproduces the same text; out is
  // written only then.
  changed = !edits_.empty();
  if (changed) Apply(out);
  return true;
}

// --- statements ---

void TDialectTranslator::Parser::Chunk() {
  if (!EnterLevel()) return;
  // Statements run until a block-ending token; return, break and continue must be last, so after
  // one of them at most one ';' is taken.
  while (!BlockFollows(current_.kind)) {
    bool last = Statement();
    Test(TTok::Semicolon);
    if (last) break;
  }
  LeaveLevel();
}

void TDialectTranslator::Parser::Block() {
  EnterBlock();
  Chunk();
  LeaveBlock();
}

bool TDialectTranslator::Parser::Statement() {
  int line = current_.line;
  switch (current_.kind) {
    case TTok::If:
      IfStatement(line);
      return false;
    case TTok::While:
      WhileStatement(line);
      return false;
    case TTok::Do:
      Advance();
      Block();
      CheckMatch(TTok::End, TTok::Do, line);
      return false;
    case TTok::For:
      ForStatement(line);
      return false;
    case TTok::Repeat:
      RepeatStatement(line);
      return false;
    case TTok::Function:
      FunctionStatement(line);
      return false;
    case TTok::Local:
      // local function needs one token of lookahead past 'local'.
      if (Peek() == TTok::Function)
        LocalFunction();
      else
        LocalStatement();
      return false;
    case TTok::Return:
      Advance();
      // return may stand alone before a block end or a ';'.
      if (!BlockFollows(current_.kind) && current_.kind != TTok::Semicolon) ExpressionList();
      return true;
    case TTok::Break:
    case TTok::Continue:
      JumpStatement();
      return true;
    default:
      ExpressionStatement();
      return false;
  }
}

void TDialectTranslator::Parser::TestThenBlock() {
  Advance();  // if / elseif
  Expression();
  Check(TTok::Then);
  Block();
}

void TDialectTranslator::Parser::IfStatement(int line) {
  TestThenBlock();
  while (current_.kind == TTok::Elseif) TestThenBlock();
  if (Test(TTok::Else)) Block();
  CheckMatch(TTok::End, TTok::If, line);
}

void TDialectTranslator::Parser::WhileStatement(int line) {
  Advance();
  Expression();
  // current_ is 'do' here, so the body starts right after it; the loop's head code (flags, hoisted
  // locals, wrapper) is inserted there.
  uint32_t bodyStart = current_.end;
  Check(TTok::Do);
  int loop = OpenLoop(bodyStart);
  Block();
  // closeStart is where the wrapper's ' until true ' goes, just before 'end'; loopEnd, after
  // 'end', is where code after the loop begins.
  loops_[loop].closeStart = current_.start;
  CheckMatch(TTok::End, TTok::While, line);
  loops_[loop].loopEnd = lastEnd_;
  CloseLoop(loop);
}

void TDialectTranslator::Parser::ForStatement(int line) {
  Advance();
  EnterBlock();  // the loop variables
  TToken first = current_;
  CheckName();
  if (current_.kind == TTok::Assign) {
    Advance();
    Expression();
    Check(TTok::Comma);
    Expression();
    if (Test(TTok::Comma)) Expression();
    // Loop variables are declared after the control expressions, which must not see them.
    Declare(lexer_.Text(first));
  } else if (current_.kind == TTok::Comma || current_.kind == TTok::In) {
    std::vector<std::string_view> names{lexer_.Text(first)};
    while (Test(TTok::Comma)) {
      names.push_back(lexer_.Text(current_));
      CheckName();
    }
    Check(TTok::In);
    // 5.0: a table as the iterator walks it with next.
    uint32_t listStart = current_.start;
    ExpressionList();
    // Wraps the whole expression list in one call: for k, v in t do becomes for k, v in __forin(t)
    // do.
    Insert(listStart, TEdit::Opening, "__forin(");
    Insert(lastEnd_, TEdit::Closing, ")");
    for (std::string_view name : names) Declare(name);
  } else {
    SyntaxError("'=' or 'in' expected");
  }
  uint32_t bodyStart = current_.end;
  Check(TTok::Do);
  int loop = OpenLoop(bodyStart);
  Block();
  loops_[loop].closeStart = current_.start;
  CheckMatch(TTok::End, TTok::For, line);
  loops_[loop].loopEnd = lastEnd_;
  CloseLoop(loop);
  LeaveBlock();
}

void TDialectTranslator::Parser::RepeatStatement(int line) {
  // Read before Advance: the body starts right after the 'repeat' keyword itself.
  uint32_t bodyStart = current_.end;
  Advance();
  int loop = OpenLoop(bodyStart);
  EnterBlock();  // the body's scope lasts through the condition
  repeatContexts_.push_back({loop, blockDepth_, functionDepth_, {}, {}});
  loops_[loop].repeatContext = static_cast<int>(repeatContexts_.size()) - 1;
  // Chunk rather than Block, so the scope opened above stays open through the condition.
  Chunk();
  loops_[loop].closeStart = current_.start;
  CheckMatch(TTok::Until, TTok::Repeat, line);
  // The condition is parsed inside the body's scope, so its references to hoisted locals are
  // renamed too.
  Expression();
  loops_[loop].loopEnd = lastEnd_;
  CloseLoop(loop);
  repeatContexts_.pop_back();
  LeaveBlock();
}

void TDialectTranslator::Parser::FunctionStatement(int line) {
  Advance();
  TToken name = current_;
  CheckName();
  // Only the first name of a.b:c can be a local, so only it goes through NameReference.
  if (!failed_) NameReference(name);
  bool method = false;
  while (current_.kind == TTok::Dot) {
    Advance();
    CheckName();
  }
  if (current_.kind == TTok::Colon) {
    Advance();
    CheckName();
    method = true;
  }
  Body(method, line);
}

TDialectTranslator::Parser::RepeatContext* TDialectTranslator::Parser::HoistingContext() {
  if (repeatContexts_.empty()) return nullptr;
  RepeatContext& context = repeatContexts_.back();
  // Hoisting applies only at the repeat body's own top level, not in nested blocks or functions:
  // in repeat do local x end until c, x is not hoisted.
  return context.blockDepth == blockDepth_ && context.functionDepth == functionDepth_ ? &context : nullptr;
}

// A local of a repeat body's top level: renamed, declared at the top of the body (outside the wrapper),
// and its `local` statement turned into an assignment. Edits stay with the context until the loop
// proves to need its wrapper.
void TDialectTranslator::Parser::HoistLocal(RepeatContext& context, int contextIndex, const TToken& name,
                                            std::string_view prefix) {
  // Hoisted names are unique within a parse: the second local hoisted, if named x, becomes
  // __lk2_x.
  std::string hoisted = "__lk" + std::to_string(++hoistCounter_) + "_" + std::string(lexer_.Text(name));
  context.declarations += (context.declarations.empty() ? "" : ", ") + hoisted;
  // at holds the bare new name, used by later references; the edit text itself may be longer.
  uint32_t at = Store(hoisted);
  // For local function the name becomes "__lkN_f = function", which with 'local' and 'function'
  // deleted turns the statement into an assignment of a function expression.
  if (prefix.empty()) {
    context.edits.push_back({name.start, name.end, TEdit::Replacement, seq_++, Store(hoisted),
                             static_cast<uint32_t>(hoisted.size())});
  } else {
    std::string replaced = hoisted + " = " + std::string(prefix);
    context.edits.push_back({name.start, name.end, TEdit::Replacement, seq_++, Store(replaced),
                             static_cast<uint32_t>(replaced.size())});
  }
  // The entry makes later references in the body resolve to the new name through NameReference.
  scope_.push_back({lexer_.Text(name), contextIndex, at, static_cast<uint32_t>(hoisted.size())});
}

void TDialectTranslator::Parser::LocalFunction() {
  TToken localToken = current_;
  Advance();  // local
  TToken functionToken = current_;
  Advance();  // function
  TToken name = current_;
  CheckName();
  if (failed_) return;
  if (RepeatContext* context = HoistingContext()) {
    int index = static_cast<int>(context - repeatContexts_.data());
    context->edits.push_back({localToken.start, localToken.end, TEdit::Replacement, seq_++, Store(""), 0});
    context->edits.push_back({functionToken.start, functionToken.end, TEdit::Replacement, seq_++, Store(""), 0});
    // Hoisted before Body so the function's own body sees the new name, as a local function sees
    // itself.
    HoistLocal(*context, index, name, "function");
  } else {
    Declare(lexer_.Text(name));
  }
  Body(false, name.line);
}

void TDialectTranslator::Parser::LocalStatement() {
  TToken localToken = current_;
  Advance();  // local
  std::vector<TToken> names;
  do {
    names.push_back(current_);
    CheckName();
  } while (!failed_ && Test(TTok::Comma));
  uint32_t namesEnd = lastEnd_;
  bool assigned = Test(TTok::Assign);
  if (assigned) ExpressionList();
  if (failed_) return;
  // Names are declared or hoisted only after the expression list, so local x = x still reads the
  // outer x.
  if (RepeatContext* context = HoistingContext()) {
    int index = static_cast<int>(context - repeatContexts_.data());
    context->edits.push_back({localToken.start, localToken.end, TEdit::Replacement, seq_++, Store(""), 0});
    if (!assigned) {
      // Without values the assignment gets " = nil", so local a, b becomes __lk1_a, __lk2_b = nil;
      // 6 is the length of that text.
      uint32_t text = Store(" = nil");
      context->edits.push_back({namesEnd, namesEnd, TEdit::Statement, seq_++, text, 6});
    }
    for (const TToken& name : names) HoistLocal(*context, index, name, "");
    return;
  }
  for (const TToken& name : names) Declare(lexer_.Text(name));
}

void TDialectTranslator::Parser::ExpressionStatement() {
  PrimaryExpression();
  // A primary expression followed by '=' or ',' starts an assignment with a target list.
  if (current_.kind == TTok::Assign || current_.kind == TTok::Comma) {
    while (Test(TTok::Comma)) PrimaryExpression();
    Check(TTok::Assign);
    ExpressionList();
  }
}

void TDialectTranslator::Parser::Body(bool method, int line) {
  // A function starts its own loop frame, so break and continue inside it cannot reach loops of
  // the enclosing code.
  ++functionDepth_;
  functionLoopBase_.push_back(loopStack_.size());
  EnterBlock();
  if (method) Declare("self");
  Check(TTok::LeftParen);
  if (current_.kind != TTok::RightParen) {
    do {
      if (current_.kind == TTok::Name) {
        Declare(lexer_.Text(current_));
        Advance();
      } else if (current_.kind == TTok::Dots) {
        Declare("arg");  // the implicit table of a vararg function
        Advance();
        break;
      } else {
        SyntaxError("<name> or '...' expected");
      }
    } while (!failed_ && Test(TTok::Comma));
  }
  Check(TTok::RightParen);
  // Chunk rather than Block, since the parameters share the block opened above.
  Chunk();
  CheckMatch(TTok::End, TTok::Function, line);
  LeaveBlock();
  functionLoopBase_.pop_back();
  --functionDepth_;
}

// --- break / continue ---

void TDialectTranslator::Parser::JumpStatement() {
  TToken keyword = current_;
  bool isContinue = keyword.kind == TTok::Continue;
  Advance();
  int number = 1;
  bool plain = true;
  if (current_.kind == TTok::Number) {
    double value = 0;
    // The number must be a whole value: break 1.5 fails, while break 0x2 reads as 2.
    if (!ParseNumber(lexer_.Text(current_), value) || value != std::floor(value)) {
      SyntaxError("loop block number must be integer");
      return;
    }
    if (value < 1 || value > kMaxLoopNumber) {
      SyntaxError("loop block number out of range");
      return;
    }
    number = static_cast<int>(value);
    plain = false;
    Advance();
  }
  size_t base = functionLoopBase_.back();
  // Only loops of the current function count; break 3 inside two loops fails as out of range.
  size_t open = loopStack_.size() - base;
  if (open == 0) {
    SyntaxError(isContinue ? "no loop to continue" : "no loop to break");
    return;
  }
  if (static_cast<size_t>(number) > open) {
    SyntaxError("loop block number out of range");
    return;
  }
  // Only a break without a number is plain; a continue never is, so its text is always replaced.
  Jump jump{keyword.start, lastEnd_, isContinue, plain && !isContinue, static_cast<uint32_t>(chainPool_.size()),
            static_cast<uint32_t>(number), -1};
  // The chain lists loops from the innermost to the target: break 2 records the innermost loop,
  // then its parent.
  for (int i = 0; i < number; ++i) chainPool_.push_back(loopStack_[loopStack_.size() - 1 - i]);
  Loop& target = loops_[loopStack_[loopStack_.size() - number]];
  // A continue makes the target's body run inside repeat ... until true, so a break can leave just
  // the body.
  if (isContinue) target.wrapped = true;
  // Prepended to the target's jump list; resolved when the target closes.
  jump.next = target.firstJump;
  target.firstJump = static_cast<int>(jumps_.size());
  jumps_.push_back(jump);
}

int TDialectTranslator::Parser::OpenLoop(uint32_t bodyStart) {
  Loop loop;
  loop.bodyStart = bodyStart;
  loop.id = static_cast<int>(loops_.size());
  loops_.push_back(loop);
  loopStack_.push_back(loop.id);
  return loop.id;
}

std::string TDialectTranslator::Parser::FlagName(const Loop& loop, bool isContinue) const {
  // For example loop 3 uses __lkb3 for breaks and __lkc3 for continues.
  return (isContinue ? "__lkc" : "__lkb") + std::to_string(loop.id);
}

void TDialectTranslator::Parser::AddCheck(uint32_t offset, const std::string& flag) {
  // Several jumps through the same exit with the same flag share one test.
  for (const auto& [at, name] : checks_)
    if (at == offset && name == flag) return;
  checks_.emplace_back(offset, flag);
  Insert(offset, TEdit::Statement, " if " + flag + " then break end ");
}

// Lowers a break / continue that targets `target` now that every loop it crosses is closed: it leaves
// a number of nested Lua loops (each crossed loop, its continue wrapper, and for a break the target
// itself); more than one takes a flag that is tested after each loop left on the way out.
void TDialectTranslator::Parser::ResolveJump(const Jump& jump, Loop& target, std::string& bodyLocals) {
  struct Exit {
    uint32_t after;  // where the code after this Lua loop starts
  };
  std::vector<Exit> exits;
  for (uint32_t i = 0; i < jump.chainLength; ++i) {
    const Loop& loop = loops_[chainPool_[jump.chain + i]];
    bool isTarget = i + 1 == jump.chainLength;
    // A wrapped loop is left in two steps: its wrapper, whose following code starts at closeStart,
    // then the loop itself at loopEnd; a continue to the target leaves only its wrapper.
    if (loop.wrapped) exits.push_back({loop.closeStart});
    if (!isTarget || !jump.isContinue) exits.push_back({loop.loopEnd});
  }
  // `break N` may have its number on a later line: the statement keeps its line ends.
  TToken statement{TTok::Break, jump.start, jump.end, 0};
  std::string lineEnds = LineEndsOf(source_.substr(jump.start, jump.end - jump.start));
  // With at most one Lua loop to leave, a plain break is enough; only a numbered break or a
  // continue gets its text replaced. For a continue in a while loop, exits holds only its
  // closeStart and the statement becomes " break ", ending the wrapper so the loop goes on to its
  // next test.
  if (exits.size() <= 1) {
    if (!jump.plain) Replace(statement, " break " + lineEnds);
    return;
  }
  std::string flag = FlagName(target, jump.isContinue);
  bool& declared = jump.isContinue ? target.continueFlag : target.breakFlag;
  if (!declared) {
    declared = true;
    // The flag is declared at the head of the target's body, so it starts as nil on each pass.
    bodyLocals += (bodyLocals.empty() ? " local " : ", ") + flag;
  }
  Replace(statement, " " + flag + " = true break " + lineEnds);
  // Each exit but the last gets " if flag then break end "; after the last one control is where
  // the jump leads. For break 2 from a while inside another, the test goes just after the inner
  // 'end'. A wrapper's ' until true ' at a closeStart was inserted earlier, so the test follows
  // it.
  for (size_t i = 0; i + 1 < exits.size(); ++i) AddCheck(exits[i].after, flag);
}

void TDialectTranslator::Parser::CloseLoop(int index) {
  // The loop leaves the stack first; after a failure no edits are made.
  loopStack_.pop_back();
  if (failed_) return;
  Loop& loop = loops_[index];
  // The wrapper closes just before 'end' or 'until'.
  if (loop.wrapped) Insert(loop.closeStart, TEdit::Statement, " until true ");
  std::string bodyLocals;
  for (int j = loop.firstJump; j >= 0; j = jumps_[j].next) ResolveJump(jumps_[j], loop, bodyLocals);
  std::string head = bodyLocals;
  // A repeat body's hoisting edits are applied only when the wrapper exists; without it the locals
  // stay as written.
  if (loop.repeatContext >= 0 && loop.wrapped) {
    RepeatContext& context = repeatContexts_[loop.repeatContext];
    for (TEdit& edit : context.edits) edits_.push_back(edit);
    if (!context.declarations.empty()) head += " local " + context.declarations;
  }
  if (loop.wrapped) head += " repeat ";
  // The head goes in once at the body start: flag locals, hoisted locals, then ' repeat '. E.g.
  // while c do ... continue ... end becomes while c do repeat ... break ... until true end.
  if (!head.empty()) Insert(loop.bodyStart, TEdit::Statement, head + " ");
}

// --- expressions ---

void TDialectTranslator::Parser::ExpressionList() {
  Expression();
  while (Test(TTok::Comma)) Expression();
}

void TDialectTranslator::Parser::SubExpression(int limit) {
  if (!EnterLevel()) return;
  // start is the offset of the whole left operand, including a unary operator, where helper calls
  // open.
  uint32_t start = current_.start;
  TTok kind = current_.kind;
  if (kind == TTok::Not || kind == TTok::Minus || kind == TTok::Hash) {
    Advance();
    SubExpression(kUnaryPriority);
  } else {
    SimpleExpression();
  }
  for (;;) {
    BinOp op = ToBinOp(current_.kind);
    if (op == BinOp::None) break;
    Priority priority = PriorityOf(op);
    // Stops at operators that bind no tighter than the caller's limit, which gives left
    // association for equal pairs.
    if (priority.left <= limit) break;
    TToken opToken = current_;
    Advance();
    SubExpression(priority.right);
    if (failed_) break;
    if (const char* helper = HelperOf(op)) {
      Insert(start, TEdit::Opening, helper);
      Replace(opToken, ",");
      // The closing goes after the right operand just parsed, so the call spans the left operand
      // through the right.
      Insert(lastEnd_, TEdit::Closing, ")");
    }
  }
  LeaveLevel();
}

void TDialectTranslator::Parser::SimpleExpression() {
  switch (current_.kind) {
    case TTok::Number:
    case TTok::String:
    case TTok::Nil:
    case TTok::True:
    case TTok::False:
    case TTok::Dots:
      Advance();
      return;
    case TTok::WideString: {
      std::string text = "__wstr(";
      // Drops the 'L' and keeps the quotes: L"abc" becomes __wstr("abc").
      text.append(lexer_.Text(current_).substr(1));
      text += ")";
      Replace(current_, text);
      Advance();
      return;
    }
    case TTok::LeftBrace:
      Constructor();
      return;
    case TTok::Function: {
      int line = current_.line;
      Advance();
      Body(false, line);
      return;
    }
    default:
      PrimaryExpression();
  }
}

void TDialectTranslator::Parser::NameReference(const TToken& token) {
  if (!Tracking()) return;
  std::string_view name = lexer_.Text(token);
  // The innermost declaration wins: a plain local of the same name declared later shadows a
  // hoisted one and ends the search without an edit.
  for (size_t i = scope_.size(); i-- > 0;) {
    const ScopeEntry& entry = scope_[i];
    if (entry.name != name) continue;
    // The renaming is stored with the context that hoisted the name and takes effect only if that
    // loop gets wrapped.
    if (entry.context >= 0)
      repeatContexts_[entry.context].edits.push_back(
          {token.start, token.end, TEdit::Replacement, seq_++, entry.hoisted, entry.hoistedLength});
    return;
  }
}

void TDialectTranslator::Parser::PrefixExpression() {
  if (current_.kind == TTok::Name) {
    NameReference(current_);
    Advance();
  } else if (current_.kind == TTok::LeftParen) {
    int line = current_.line;
    Advance();
    Expression();
    CheckMatch(TTok::RightParen, TTok::LeftParen, line);
  } else {
    SyntaxError("unexpected symbol");
  }
}

void TDialectTranslator::Parser::PrimaryExpression() {
  PrefixExpression();
  for (;;) {
    switch (current_.kind) {
      case TTok::Dot:
        Advance();
        CheckName();
        break;
      case TTok::LeftBracket:
        Advance();
        Expression();
        Check(TTok::RightBracket);
        break;
      case TTok::Colon:
        Advance();
        CheckName();
        FunctionArguments();
        break;
      case TTok::LeftParen:
      // A string or a table constructor right after an expression is a call with that one
      // argument.
      case TTok::String:
      case TTok::LeftBrace:
        FunctionArguments();
        break;
      default:
        return;
    }
  }
}

void TDialectTranslator::Parser::FunctionArguments() {
  int line = current_.line;
  switch (current_.kind) {
    case TTok::LeftParen:
      Advance();
      if (current_.kind != TTok::RightParen) ExpressionList();
      CheckMatch(TTok::RightParen, TTok::LeftParen, line);
      return;
    case TTok::LeftBrace:
      Constructor();
      return;
    case TTok::String:
      Advance();
      return;
    default:
      SyntaxError("function arguments expected");
  }
}

void TDialectTranslator::Parser::Constructor() {
  int line = current_.line;
  Check(TTok::LeftBrace);
  // Size hints { &H &A ... }: only a hint to the 5.0 allocator, dropped here.
  for (int hints = 0; hints < 2 && current_.kind == TTok::Ampersand && !failed_; ++hints) {
    Replace(current_, "");
    Advance();
    if (current_.kind != TTok::Number) {
      SyntaxError("size expected following & (line " + std::to_string(current_.line) + ")");
      return;
    }
    Replace(current_, "");
    Advance();
  }
  while (current_.kind != TTok::RightBrace && !failed_) {
    // Peek tells a field "name = value" apart from a value that starts with a name.
    if (current_.kind == TTok::Name && Peek() == TTok::Assign) {
      Advance();
      Advance();
      Expression();
    } else if (current_.kind == TTok::LeftBracket) {
      Advance();
      Expression();
      Check(TTok::RightBracket);
      Check(TTok::Assign);
      Expression();
    } else {
      Expression();
    }
    // A field list may end with one ',' or ';' before '}'.
    if (!Test(TTok::Comma) && !Test(TTok::Semicolon)) break;
  }
  CheckMatch(TTok::RightBrace, TTok::LeftBrace, line);
}

// --- public ---

TDialectTranslator::TDialectTranslator() : parser_(new Parser) {}
TDialectTranslator::~TDialectTranslator() { delete parser_; }

bool TDialectTranslator::Translate(std::string_view source, std::string_view chunkName, std::string& out,
                                   bool& changed) {
  // changed is cleared first, so a failed parse never reports edits; on failure error_ receives
  // the message.
  changed = false;
  error_.clear();
  return parser_->Run(source, chunkName, out, changed, error_);
}

}  // namespace Lanternkit
