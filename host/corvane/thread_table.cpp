/*
 * Serves two in-memory thread tables whose forms a test supplies. Queries by name or number first
 * find the form and then read its number, flag or standards, with an unknown form giving false or
 * an empty list. The tables are static, so a pointer from the factory stays valid through a reset,
 * which just empties the forms.
 */
#include "corvane/thread_table.hpp"
#include "dostrel/om.hpp"

namespace {

class Table final : public Cam::IThreadTable {
public:
    bool AskFormNumber(const VORN::UString& name, int& form) override
    {
        const HOST_ThreadForm* f = Named(name);
        // A form numbered -1 is found by name but has no library number, so the output is left
        // untouched.
        if (!f || f->number < 0)
            return false;
        form = f->number;
        return true;
    }
    bool IsTapered(const VORN::UString& name) override
    {
        const HOST_ThreadForm* f = Named(name);
        return f && f->tapered;
    }
    bool IsTapered(int form) override
    {
        const HOST_ThreadForm* f = Numbered(form);
        return f && f->tapered;
    }
    std::vector<VORN::UString> AskStandards(int form) override { return Standards(Numbered(form)); }
    std::vector<VORN::UString> AskStandards(const VORN::UString& name) override { return Standards(Named(name)); }

    std::vector<HOST_ThreadForm> forms;

private:
    const HOST_ThreadForm* Named(const VORN::UString& name) const
    {
        for (const HOST_ThreadForm& f : forms)
            if (f.name == name.GetText())
                return &f;
        return nullptr;
    }
    const HOST_ThreadForm* Numbered(int number) const
    {
        // Without the test for a negative number, asking for -1 would match the first form that
        // has no number.
        for (const HOST_ThreadForm& f : forms)
            if (number >= 0 && f.number == number)
                return &f;
        return nullptr;
    }
    static std::vector<VORN::UString> Standards(const HOST_ThreadForm* f)
    {
        std::vector<VORN::UString> out;
        if (f)
            out.assign(f->standards.begin(), f->standards.end());
        return out;
    }
};

Table g_tables[2];
HOST_RESET_HOOK([] {
    for (Table& t : g_tables)
        t.forms.clear();
});

} // namespace

Cam::IThreadTable* Cam::ThreadTableFactory::GetThreadTable(int type)
{
    // The type is the array index, so it is checked before use.
    return type == 0 || type == 1 ? &g_tables[type] : nullptr;
}

void HOST_set_thread_table(int type, std::vector<HOST_ThreadForm> forms)
{
    if (type == 0 || type == 1)
        g_tables[type].forms = std::move(forms);
}
