#pragma once
// What the tests of the older forms share: the first journal line that writes an item of a group, and a
// parameter-set builder made to lose its PARAM, as a deleted one would.
#include "dostrel/om.hpp"

#include <cstddef>
#include <string>
#include <vector>

namespace oldertest {

// Index of the first line that writes <item> of the object named <name>, or the line count when none does.
inline std::size_t LineOfItem(const std::vector<std::string>& lines, int item, const std::string& name = "G")
{
    const std::string key = "(" + name + ", " + std::to_string(item);
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (auto at = lines[i].find(key); at != std::string::npos) {
            const char next = lines[i][at + key.size()];
            if (next == ',' || next == ')')
                return i;
        }
    return lines.size();
}

// Clears the PARAM a builder of the class (or one derived from it) holds in m_paramObject.
inline void DropParamObject(VORN::OM::Object* builder, int classId)
{
    VORN::OM::SetReferencedObject(builder, *HOST_attribute_row(classId, "m_paramObject")->attributeId,
                                  static_cast<VORN::OM::Object*>(nullptr));
}

} // namespace oldertest
