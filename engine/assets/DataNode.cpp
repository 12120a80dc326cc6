/*
 * Turns the first document of a YAML text into a tree of nodes that know their file, line and key,
 * and reads those nodes as typed values. `Parse` runs a `Builder`, which yaml-cpp calls as it
 * meets values. A scalar is placed in its parent at once, while a list or map waits on a stack
 * until its end. The readers check the kind first and report trouble through `Fail`, so that the
 * message tells where the value stands.
 */
#include "engine/assets/DataNode.h"

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>

#include "engine/assets/Asset.h"

namespace saltpaw {
namespace {

constexpr std::size_t kDeepestNesting = 96;
constexpr std::size_t kMostValues = 500'000;  // Aliases of aliases can ask for any number.

// Succeeds only when the whole text is one number in range: "12px" gives nothing. `from_chars`
// takes no leading plus, so that is removed first.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

class DataNode::Builder final : public YAML::EventHandler {
public:
    // The root holds the file name from the start, because `Start` shares it with the nodes it
    // makes.
    explicit Builder(std::string fileName) { _root._file = std::make_shared<const std::string>(std::move(fileName)); }

    DataNode Build(std::string_view yaml) {
        std::istringstream stream{std::string(yaml)};
        try {
            // A text without a document places nothing, and the root stays the null node it was,
            // which reads as an empty map or list.
            YAML::Parser(stream).HandleNextDocument(*this);
        } catch (const YAML::Exception& error) {
            // Syntax errors leave as `ContentError` too. Those that the handlers throw are of that
            // type already and pass through.
            Start(Kind::Null, error.mark).Fail(error.msg);
        }
        return std::move(_root);
    }

private:
    // A list or map whose end has not been met. In a map, `key` is the key that has been read and
    // still waits for its value.
    struct Open {
        DataNode node;
        YAML::anchor_t anchor;
        std::size_t countBefore;
        std::optional<DataNode> key;
    };

    // A finished value that aliases may copy, with the number of values in it, itself included: 11
    // for a list of ten scalars.
    struct Anchored {
        DataNode node;
        std::size_t count;
    };

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Place(Start(Kind::Null, mark), anchor, 1); }

    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        DataNode node = Start(Kind::Scalar, mark);
        node._text = text;
        Place(std::move(node), anchor, 1);
    }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        const auto anchored = _anchors.find(anchor);
        // A list or map is entered among the anchors when it closes, so an alias inside it finds
        // nothing yet.
        if (anchored == _anchors.end()) Start(Kind::Null, mark).Fail("an alias cannot stand inside its own anchor");
        // The whole size is charged before the copy is made, so an alias that would pass the limit
        // fails without copying.
        Count(anchored->second.count, mark);
        Place(anchored->second.node, YAML::NullAnchor, 0);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        Begin(Kind::List, mark, anchor);
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        Begin(Kind::Map, mark, anchor);
    }

    // The elements of a list under "drops" are given the key "drops" as well. While a map waits
    // for its next key, the map's own key serves, so that a bad key is reported under it.
    std::string KeyHere() const {
        if (_open.empty()) return {};
        return _open.back().key ? _open.back().key->_text : _open.back().node._key;
    }

    DataNode Start(Kind kind, const YAML::Mark& mark) {
        DataNode node;
        node._kind = kind;
        node._line = mark.line + 1;
        node._key = KeyHere();
        node._file = _root._file;
        ++_count;
        return node;
    }

    void Count(std::size_t values, const YAML::Mark& mark) {
        _count += values;
        // This node is made just to carry the line and key into the message.
        if (_count > kMostValues) Start(Kind::Null, mark).Fail("the file holds too many values");
    }

    void Begin(Kind kind, const YAML::Mark& mark, YAML::anchor_t anchor) {
        Count(0, mark);
        const std::size_t countBefore = _count;
        DataNode node = Start(kind, mark);
        // 96 lists and maps may be open at once; the next one inside them fails.
        if (_open.size() == kDeepestNesting) node.Fail("nested too deeply");
        _open.push_back({std::move(node), anchor, countBefore, std::nullopt});
    }

    void Close() {
        Open closed = std::move(_open.back());
        // Popped before `Place` runs, which takes the last open node for the parent.
        _open.pop_back();
        Place(std::move(closed.node), closed.anchor, _count - closed.countBefore);
    }

    // Puts a finished value where it belongs: as the root, as the next key of the open map, or as
    // a child of the open list or map.
    void Place(DataNode node, YAML::anchor_t anchor, std::size_t count) {
        if (_count > kMostValues) node.Fail("the file holds too many values");
        if (anchor != YAML::NullAnchor) _anchors.insert_or_assign(anchor, Anchored{node, count});
        if (_open.empty()) {
            _root = std::move(node);
            return;
        }
        Open& parent = _open.back();
        if (parent.node.IsMap() && !parent.key) {
            // `Text` throws when the key is null, a list or a map. `Find` sees the entries placed
            // so far, which is enough to catch a repeated key.
            if (parent.node.Find(node.Text())) node.Fail(fmt::format("\"{}\" is given twice", node._text));
            parent.key = std::move(node);
            return;
        }
        // A copy made for an alias still has the key from its anchor, so it takes the one that
        // applies here. The values inside it keep their keys and lines.
        node._key = KeyHere();
        if (parent.key) node._line = parent.key->_line;
        // With the key used up, the next value in this map is taken for a key.
        parent.key.reset();
        parent.node._children.push_back(std::move(node));
    }

    DataNode _root;
    std::vector<Open> _open;
    std::map<YAML::anchor_t, Anchored> _anchors;
    std::size_t _count = 0;
};

DataNode DataNode::Parse(std::string_view yaml, std::string fileName) {
    return Builder(std::move(fileName)).Build(yaml);
}

DataNode DataNode::ReadFile(const std::string& path) {
    return Parse(ReadContentFile(path), path);
}

const std::string& DataNode::Text() const {
    // In `colour: #FF7461` YAML takes the # for the start of a comment, which leaves a null; hence
    // the hint.
    if (!IsScalar())
        Fail(IsNull() ? "expected a value (a text that starts with # needs quotes)" : "expected one value");
    return _text;
}

bool DataNode::Bool() const {
    // `Text` has to come first, since it refuses lists, maps and null before `_text` is compared.
    // "yes" and "True" are refused too.
    if (Text() != "true" && _text != "false") Fail(fmt::format("expected true or false, not \"{}\"", _text));
    return _text == "true";
}

int DataNode::Int() const {
    // "3.0" fails, because the parse stops at the point.
    const std::optional<int> number = ParseNumber<int>(Text());
    if (!number) Fail(fmt::format("expected a whole number, not \"{}\"", _text));
    return *number;
}

float DataNode::Float() const {
    const std::optional<float> number = ParseNumber<float>(Text());
    // `from_chars` accepts "inf" and "nan", which are refused here.
    if (!number || !std::isfinite(*number)) Fail(fmt::format("expected a number, not \"{}\"", _text));
    return *number;
}

const std::vector<DataNode>& DataNode::Items() const {
    if (!IsList() && !IsNull()) Fail("expected a list");
    return _children;
}

const std::vector<DataNode>& DataNode::Entries() const {
    if (!IsMap() && !IsNull()) Fail("expected a map");
    return _children;
}

// Null means that the key is absent; `key: ~` is found and gives a null node. The pointer leads
// into this node's children, so it lasts no longer than they do.
const DataNode* DataNode::Find(std::string_view key) const {
    for (const DataNode& entry : Entries()) {
        if (entry._key == key) return &entry;
    }
    return nullptr;
}

void DataNode::Fail(std::string_view problem) const {
    throw ContentError(
        fmt::format("{}:{}: {}{}{}", _file ? *_file : "", _line, _key, _key.empty() ? "" : ": ", problem));
}

}  // namespace saltpaw
