#include "pellarn/taxps.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"

#include <algorithm>
#include <cstdio>
#include <map>

namespace OM = VORN::OM;

namespace {

const char* const kFile = "taxps";

// Kept beside the operations by tag.
std::map<tag_t, TAXPS_s>& records()
{
    static auto* r = new std::map<tag_t, TAXPS_s>; // outlives the objects destroyed at exit
    return *r;
}

const bool g_resetHook = (HOST_on_reset([] { records().clear(); }), true);

// Puts the whole record back.
class TaxpsUndo : public OM::UndoEntry {
public:
    explicit TaxpsUndo(const TAXPS_s& record) : m_before(record) {}
    void Restore() override { records()[m_before.owner] = m_before; }

private:
    TAXPS_s m_before;
};

void write(TAXPS_s& record, const char* call, std::string value)
{
    if (OM::UndoActive())
        OM::UndoRecord(new TaxpsUndo(record));
    if (!HOST_journal_on())
        return;
    HOST_JournalEntry e;
    e.call = call;
    e.object = corvane::NameOf(static_cast<const PARAM*>(TAG_ask_pointer_of_tag(record.owner)));
    e.value = std::move(value);
    HOST_journal_record(std::move(e));
}

std::string triple(const double v[3])
{
    char text[96];
    std::snprintf(text, sizeof text, "(%.10g, %.10g, %.10g)", v[0], v[1], v[2]);
    return text;
}

} // namespace

void TAXPS_s::set_fixed_axis_tag(tag_t direction)
{
    write(*this, "TAXPS_s::set_fixed_axis_tag", std::to_string(direction));
    fixedAxisTag = direction;
}

void TAXPS_s::set_fixed_axis(const double axis[3])
{
    write(*this, "TAXPS_s::set_fixed_axis", triple(axis));
    type = kFixedAxis;
    std::copy(axis, axis + 3, fixedAxis);
}

void TAXPS_s::clear_fixed_axis()
{
    write(*this, "TAXPS_s::clear_fixed_axis", {});
    type = 0;
    std::fill(fixedAxis, fixedAxis + 3, 0.0);
}

TAXPS_s* SCOPR_ask_taxps(PARAM* param)
{
    if (!param)
        ERROR_raise(kFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "SCOPR_ask_taxps received no PARAM object.");
    if (!OM::IsSubClass(param->GetClassId(), SCOPR::ClassId))
        ERROR_raise(kFile, __LINE__, PARAM_ERROR_BAD_CLASS, "SCOPR_ask_taxps needs a %s, not %s.", SCOPR::ClassName,
                    corvane::NameOf(param));
    TAXPS_s& record = records()[param->GetObjectTag()];
    record.owner = param->GetObjectTag();
    return &record;
}

void HOST_set_taxps_type(SCOPR* operation, int type) { SCOPR_ask_taxps(operation)->type = type; }

std::string HOST_taxps_text(const PARAM* operation, std::vector<tag_t>* tags)
{
    // A record not asked for yet reads as a new one.
    const auto it = records().find(operation ? operation->GetObjectTag() : NULL_TAG);
    const TAXPS_s r = it == records().end() ? TAXPS_s{} : it->second;
    if (tags && TAG_ask_pointer_of_tag(r.fixedAxisTag))
        tags->push_back(r.fixedAxisTag);
    char text[160];
    std::snprintf(text, sizeof text, " taxps type=%d tag=%u axis=%a,%a,%a", r.type, r.fixedAxisTag, r.fixedAxis[0],
                  r.fixedAxis[1], r.fixedAxis[2]);
    return text;
}
