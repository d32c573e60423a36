// XML reading throughput on a multi-megabyte document: the engine's reader next to expat and pugixml.
// Every reader builds a tree of the same information (names, attributes, text) where it can.
#include <benchmark/benchmark.h>
#include <expat.h>
#include <pugixml.hpp>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/xml/XmlNode.h"

namespace {

// A level-like document: nested groups of elements with attributes, text and a few entities.
const std::string& Document() {
  // Built once on first use and shared by every benchmark, so generating it stays out of the timed
  // loops; the fixed seed 7 gives the same text on each run.
  static const std::string text = [] {
    std::mt19937 random(7);
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- generated for the benchmark -->\n<level>\n";
    int id = 0;
    // Whole areas of 20 stations are added until the text reaches 4 MiB (4u << 20 = 4,194,304
    // bytes), so the final document is a little larger than that.
    while (out.size() < (4u << 20)) {
      out += "  <area name=\"zone " + std::to_string(id) + "\" kind=\"beach\">\n";
      // `id` counts stations, not areas, so area names take the id of their first station: "zone
      // 0", "zone 20", "zone 40" and so on.
      for (int i = 0; i < 20; ++i, ++id) {
        out += "    <station id=\"" + std::to_string(id) + "\" x=\"" + std::to_string(random() % 800) + ".5\" y=\"" +
               std::to_string(random() % 600) + "\" type=\"SunChair\" upgrade=\"2\">\n";
        // The `&amp;` entity in every label makes each reader decode an entity, not just copy
        // text.
        out += "      <label>Guests &amp; staff wait here for drink number " + std::to_string(random() % 100) +
               "</label>\n";
        out += "      <frame x=\"0\" y=\"64\" w=\"64\" h=\"64\" time=\"100\"/>\n";
        out += "    </station>\n";
      }
      out += "  </area>\n";
    }
    out += "</level>\n";
    return out;
  }();
  return text;
}

void BM_EngineReader(benchmark::State& state) {
  const std::string& text = Document();
  for (auto _ : state) {
    Lanternkit::TXmlNode document;
    document.LoadString(text);
    // Reading the child count keeps the parsed tree from being optimised away.
    benchmark::DoNotOptimize(document.ChildCount());
  }
  // Bytes per iteration are the whole document, so every reader reports a throughput in bytes per
  // second that can be compared directly.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_EngineReader)->Unit(benchmark::kMillisecond);

// A plain tree for expat to fill.
struct Node {
  std::string name, text;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<std::unique_ptr<Node>> children;
};

// Keeps a stack of open nodes: Start adds a child to the innermost open node and pushes it, End
// pops it, and Text appends to the innermost one. `root` is a synthetic node whose only child is
// the <level> element.
struct ExpatBuilder {
  Node root;
  std::vector<Node*> stack{&root};

  static void Start(void* user, const XML_Char* name, const XML_Char** attributes) {
    auto* self = static_cast<ExpatBuilder*>(user);
    auto child = std::make_unique<Node>();
    child->name = name;
    // Expat passes attributes as alternating name and value pointers ending with a null pointer.
    for (int i = 0; attributes[i]; i += 2) child->attributes.emplace_back(attributes[i], attributes[i + 1]);
    // The raw pointer is taken before the move; the node stays at the same address because the
    // parent's vector holds unique_ptrs.
    Node* raw = child.get();
    self->stack.back()->children.push_back(std::move(child));
    self->stack.push_back(raw);
  }
  static void End(void* user, const XML_Char*) { static_cast<ExpatBuilder*>(user)->stack.pop_back(); }
  static void Text(void* user, const XML_Char* text, int length) {
    // Expat may deliver one run of text in several calls, so it is appended; whitespace between
    // elements also lands in the parent's text.
    static_cast<ExpatBuilder*>(user)->stack.back()->text.append(text, static_cast<size_t>(length));
  }
};

void BM_ExpatTree(benchmark::State& state) {
  const std::string& text = Document();
  for (auto _ : state) {
    ExpatBuilder builder;
    // A new parser each iteration, so creating and freeing it is part of the measured cost.
    XML_Parser parser = XML_ParserCreate(nullptr);
    XML_SetUserData(parser, &builder);
    XML_SetElementHandler(parser, ExpatBuilder::Start, ExpatBuilder::End);
    XML_SetCharacterDataHandler(parser, ExpatBuilder::Text);
    // The whole document goes in one call with the final flag set.
    if (XML_Parse(parser, text.data(), static_cast<int>(text.size()), 1) != XML_STATUS_OK)
      state.SkipWithError("expat rejected the document");
    XML_ParserFree(parser);
    benchmark::DoNotOptimize(builder.root.children.size());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ExpatTree)->Unit(benchmark::kMillisecond);

// Expat tokenising only, with no handlers: a lower bound for anything built on it.
void BM_ExpatNoHandlers(benchmark::State& state) {
  const std::string& text = Document();
  for (auto _ : state) {
    XML_Parser parser = XML_ParserCreate(nullptr);
    if (XML_Parse(parser, text.data(), static_cast<int>(text.size()), 1) != XML_STATUS_OK)
      state.SkipWithError("expat rejected the document");
    XML_ParserFree(parser);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ExpatNoHandlers)->Unit(benchmark::kMillisecond);

void BM_Pugixml(benchmark::State& state) {
  const std::string& text = Document();
  for (auto _ : state) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size())) state.SkipWithError("pugixml rejected the document");
    benchmark::DoNotOptimize(document.first_child());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_Pugixml)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
