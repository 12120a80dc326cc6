#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace saltpaw {

/// Something is wrong with the content. The message names the file and, where there are any, the line and the field.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value of a YAML file, which remembers where it was written. Every reader throws `ContentError` when the value is
/// not what it asks for.
class DataNode {
public:
    enum class Kind { Null, Scalar, List, Map };

    static DataNode Parse(std::string_view yaml, std::string fileName);
    static DataNode ReadFile(const std::string& path);

    bool IsNull() const { return _kind == Kind::Null; }
    bool IsScalar() const { return _kind == Kind::Scalar; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsMap() const { return _kind == Kind::Map; }

    /// The key that it, or the list that holds it, stands under.
    const std::string& Key() const { return _key; }

    const std::string& Text() const;
    bool Bool() const;
    int Int() const;
    float Float() const;

    /// The elements of a list; null counts as an empty one.
    const std::vector<DataNode>& Items() const;
    /// The values of a map in file order, each with its `Key`; null counts as an empty one.
    const std::vector<DataNode>& Entries() const;
    const DataNode* Find(std::string_view key) const;

    /// Throws "file:line: field: problem".
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    class Builder;

    Kind _kind = Kind::Null;
    int _line = 1;
    std::string _key;
    std::string _text;
    std::vector<DataNode> _children;
    std::shared_ptr<const std::string> _file;
};

}  // namespace saltpaw
