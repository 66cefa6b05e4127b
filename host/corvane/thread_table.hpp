#pragma once
// Thread tables of the CAM core: the thread forms of holes (table 1) and of bosses (table 0), each with its
// number in the thread library, whether it is tapered and the standards it comes in.
#include "dostrel/host_export.hpp"
#include "dostrel/ustring.hpp"

#include <string>
#include <vector>

namespace Cam {

class HOST_API IThreadTable {
public:
    // The library's number of the named form; false for a form the table does not number.
    virtual bool AskFormNumber(const VORN::UString& name, int& form) = 0;
    // Whether the form, named or numbered, is tapered; false for an unknown one.
    virtual bool IsTapered(const VORN::UString& name) = 0;
    virtual bool IsTapered(int form) = 0;
    // The standards of the form, numbered or named (a user-defined form); none for an unknown one.
    virtual std::vector<VORN::UString> AskStandards(int form) = 0;
    virtual std::vector<VORN::UString> AskStandards(const VORN::UString& name) = 0;

protected:
    virtual ~IThreadTable() = default;
};

class HOST_API ThreadTableFactory {
public:
    // The table of the type, 1 holes or 0 bosses, which the core keeps; null for another type.
    static IThreadTable* GetThreadTable(int type);
};

} // namespace Cam

// Test surface: the forms of a table (empty after the reset). A form numbered -1 is known by name only.
struct HOST_ThreadForm {
    std::string name;
    int number = -1;
    bool tapered = false;
    std::vector<std::string> standards;
};
HOST_API void HOST_set_thread_table(int type, std::vector<HOST_ThreadForm> forms);
