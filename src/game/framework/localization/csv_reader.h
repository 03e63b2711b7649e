#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace game {

/// Reads comma-separated lines, of which the first names the columns.
class CSVReader {
public:
    using Value = std::variant<int, float, std::string>;
    using Row = std::map<std::string, Value>;

    /// A line whose first field is empty gives no row.
    static std::vector<Row> Read(std::string_view data);
};

}  // namespace game
