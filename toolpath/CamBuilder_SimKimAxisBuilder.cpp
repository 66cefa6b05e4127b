/*
 * Edits one axis of a kinematic component, or prepares a new one. InitCreate stores the references
 * and fills the fields from the given axis or with defaults; the setters change the fields, and
 * CommitImpl validates them and writes them to the model. Reading and writing use inverse
 * mappings, so directions 1 to 6 and types 1 and 2 with their flag come back unchanged. Validation
 * and commit put the name through the same normal form, so the text that is checked is the text
 * that is written.
 */
#include "toolpath/CamBuilder_SimKimAxisBuilder.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/str.hpp"
#include "dostrel/text.hpp"
#include "kelmora/part.hpp"
#include "zarric/name.hpp"

#include <string>

namespace VORN::CamBuilder {

namespace {
// Names reach the model in capitals, without surrounding blanks.
std::string AxisNameNormal(const char* name)
{
    // A null name becomes the empty text, which ValidateAxisName refuses with 3779303.
    std::string text = name ? name : "";
    // Only the ASCII letters a to z change; other bytes, such as those of a multi-byte character,
    // pass through as they are.
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    std::size_t first = 0, last = text.size();
    // Both loops stop where first and last meet, so a name of blanks alone gives an empty text.
    // For " x1 " first ends at 1 and last at 3, which leaves X1.
    while (first < last && blank(text[first]))
        ++first;
    while (last > first && blank(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

// Motions 0 and 2 are the model's type 1, with limits always on and the initial value kept; any other motion
// is taken as type 2, where the limits apply only when switched on (as validation takes them).
bool AxisMotionIsTypeOne(int motion) { return motion == 0 || motion == 2; }
} // namespace

void SimKimAxisBuilder::InitCreate(SV_KIM* model, SV_KIM_component* parent, SV_KIM_junction* junction,
                                   SV_KIM_degof* axis)
{
    // Without a parent or a junction the builder is left untouched: no reference is set and
    // init_object is not reached.
    if (!parent || !junction)
        return;
    OM::SetReferencedObject(this, m_simKimAttId, model);
    OM::SetReferencedObject(this, m_parentAttId, parent);
    OM::SetReferencedObject(this, m_junctionAttId, junction);
    OM::SetReferencedObject(this, m_axisAttId, axis);
    init_object(PART_ask_part_of_object_p(parent));
    if (axis) {
        OM_set_string(this, m_axisNameAttId, axis->ask_name());
        const int direction = axis->ask_direction();
        // Directions 2 to 6 become 1 to 5; 1 and numbers out of range become 0. Direction 4 is
        // held as 3, which CommitImpl turns back into 4.
        m_axisDirection = static_cast<AxisDirection>(direction >= 2 && direction <= 6 ? direction - 1 : 0);
        const bool flag = axis->ask_flag(1);
        const int type = axis->ask_type();
        // Type 1 gives motion 0 or 2 and type 2 gives 1 or 3, the lower of each pair when flag 1
        // is set; another type is taken as motion 0.
        m_axisMotion = static_cast<AxisMotion>(type == 1 ? (flag ? 0 : 2) : type == 2 ? (flag ? 1 : 3) : 0);
        m_initValue = axis->ask_init_value();
        m_axisLimits = axis->ask_limits();
        m_upperLimit = axis->ask_upper_limit();
        m_lowerLimit = axis->ask_lower_limit();
        m_maxVelocity = axis->ask_velocity();
        return;
    }
    // NEW_NAME, then each taken candidate followed by "_" and the next number: NEW_NAME_1, NEW_NAME_1_2, ...
    std::string name = "NEW_NAME";
    for (int n = 1; SV_KIM_find_object_by_name(model, name.c_str()); ++n)
        name += "_" + std::to_string(n);
    OM_set_string(this, m_axisNameAttId, name.c_str());
    m_axisDirection = static_cast<AxisDirection>(0);
    m_axisMotion = static_cast<AxisMotion>(0);
    m_initValue = 0;
    m_axisLimits = false;
    m_upperLimit = 100;
    m_lowerLimit = -100;
    const tag_t workPart = CONTEXT_ask_work_part();
    // The units are those of the work part, not of the parent's part; without a work part the
    // value is 10000.
    m_maxVelocity = workPart != NULL_TAG && PART_ask_units(workPart) != 0 ? 400 : 10000;
}

char* SimKimAxisBuilder::ask_journal_class_name() { return SM_string_copy("SIM.KinematicAxisBuilder"); }

const char* SimKimAxisBuilder::GetAxisName() { return m_axisName ? m_axisName : ""; }
void SimKimAxisBuilder::SetAxisName(const char* name) { OM_set_string(this, m_axisNameAttId, name); }
SimKimAxisBuilder::JunctionSelectionType SimKimAxisBuilder::GetJunctionSelection() { return m_junctionSelectionType; }
void SimKimAxisBuilder::SetJunctionSelection(JunctionSelectionType type) { m_junctionSelectionType = type; }
const char* SimKimAxisBuilder::GetJunctionName() { return m_junctionName ? m_junctionName : ""; }
void SimKimAxisBuilder::SetJunctionName(const char* name) { OM_set_string(this, m_junctionNameAttId, name); }
SimKimAxisBuilder::AxisDirection SimKimAxisBuilder::GetAxisDirection() { return m_axisDirection; }
void SimKimAxisBuilder::SetAxisDirection(AxisDirection direction) { m_axisDirection = direction; }
SimKimAxisBuilder::AxisMotion SimKimAxisBuilder::GetAxisMotion() { return m_axisMotion; }
void SimKimAxisBuilder::SetAxisMotion(AxisMotion motion) { m_axisMotion = motion; }

void SimKimAxisBuilder::SetSimKim(SV_KIM* model) { OM::SetReferencedObject(this, m_simKimAttId, model); }
void SimKimAxisBuilder::SetParent(SV_KIM_component* parent) { OM::SetReferencedObject(this, m_parentAttId, parent); }
void SimKimAxisBuilder::SetJunction(SV_KIM_junction* junction)
{
    OM::SetReferencedObject(this, m_junctionAttId, junction);
}
void SimKimAxisBuilder::SetAxis(SV_KIM_degof* axis) { OM::SetReferencedObject(this, m_axisAttId, axis); }

int SimKimAxisBuilder::ValidateAxisName(UString name)
{
    const std::string normal = AxisNameNormal(name.GetText());
    if (normal.empty())
        return 3779303;
    if (!TEXT_isalnum(normal.c_str()))
        return 3779305;
    if (PYX_STRING_contain_illegal_char(normal.c_str()))
        return 3779304;
    if (!TemporaryNameLength(normal.c_str(), 29))
        return 3779306;
    // The edited axis may keep its own name. For a new axis m_axis is null, so an axis found under
    // the name is a clash.
    SV_KIM_degof* named = SV_KIM_ask_degof_of_object(SV_KIM_find_object_by_name(m_simKim.get(), normal.c_str()));
    if (named && named != m_axis.get())
        return 3779330;
    return 0;
}

int SimKimAxisBuilder::validate_nothrow()
{
    if (int base = JAX_BUILDER::validate_nothrow())
        return base;
    if (int name = ValidateAxisName(GetAxisName()))
        return name;
    const bool limitsApply = AxisMotionIsTypeOne(m_axisMotion) || m_axisLimits;
    // The upper limit has to lie above the lower one: 5 and 5 are refused, since 5 < 5 + 1e-10.
    // Motions 1 and 3 with limits switched off skip this test.
    if (limitsApply && m_upperLimit < m_lowerLimit + 1e-10)
        return 3779331;
    if (m_maxVelocity < 1e-10)
        return 3779332;
    if (!m_junction.get())
        return 3779333;
    return 0;
}

tag_t SimKimAxisBuilder::CommitImpl()
{
    // Comes before anything is created or written, as nothing below checks the fields again.
    validate();
    SV_KIM_degof* axis = m_axis.get();
    const std::string name = AxisNameNormal(GetAxisName());
    if (!axis) {
        // Kept, so that a later commit updates this axis rather than making another.
        axis = SV_KIM_degof_create(name.c_str());
        SetAxis(axis);
    }
    axis->set_name(name.c_str());
    const int direction = m_axisDirection;
    // 0 to 4 become 1 to 5; 5, like a number out of range, becomes 6.
    axis->set_direction(direction >= 0 && direction <= 4 ? direction + 1 : 6);
    const int motion = m_axisMotion;
    const bool typeOne = AxisMotionIsTypeOne(motion);
    axis->set_type(typeOne ? 1 : 2);
    // Type 2 gets the initial value 0.0 whatever the field holds. Motion 2 with limits off is
    // still written with limits on, and with flag 1 cleared.
    axis->set_init_value(typeOne ? m_initValue : 0.0);
    axis->set_limits(typeOne || m_axisLimits);
    axis->set_flag(1, motion == 0 || motion == 1);
    axis->set_upper_limit(m_upperLimit);
    axis->set_lower_limit(m_lowerLimit);
    axis->set_velocity(m_maxVelocity);
    SV_KIM_junction* junction = m_junction.get();
    axis->set_junction(junction, junction ? junction->ask_csys() : NULL_TAG);
    // Validation does not ask for a parent, so after SetParent(nullptr) the axis is written
    // without being added to a component.
    if (SV_KIM_component* parent = m_parent.get())
        parent->add_axis(axis);
    return axis->GetObjectTag();
}

} // namespace VORN::CamBuilder
