/*
 * Holds the data of one hole or boss and measures its tool axis, thread and sizes from its faces
 * through entity interrogators. Creation binds the PARAM and makes the three inferred values,
 * which the depth, length and diameter accessors then read and write. Inference and reversal both
 * end in ReplaceToolAxis, which stores the new coordinate system and lets go of the old one.
 * Thread data goes to the owning geometry as well as to the set, so the two stay in step. Two
 * lists record which systems the set made and which it was given.
 */
#include "holes/CamBuilder_HoleBossSet.hpp"
#include "framework/CamBuilder_OwningPart.hpp"
#include "corvane/thread_table.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "ferlow/color.hpp"
#include "framework/CamBuilder_InferredDouble.hpp"
#include "kelmora/part.hpp"
#include "kelmora/update.hpp"
#include "lurrin/csys.hpp"
#include "lurrin/xform.hpp"

namespace VORN::CamBuilder {

namespace {
// Passed to the interrogator factory as its last argument: 1 by the plain cylinder reversal, 3 by
// the thread reversal and by CreateEntityInterrogator.
constexpr int kCylinderInterrogator = 1;
constexpr int kThreadInterrogator = 3;

Math::Vector3 Cross(const Math::Vector3& a, const Math::Vector3& b)
{
    // The order of the arguments sets the sign: (1,0,0) with (0,1,0) gives (0,0,1), and swapped it
    // gives (0,0,-1).
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The system an interrogator measures: its origin, X along the first direction, Z along the second.
CSYSTEM* MeasuredSystem(HoleBossSet* set, Cam::IEntityInterrogator& interrogator)
{
    Math::Point3 origin;
    // The results of the three questions below aren't checked, so the directions start from usable
    // values. Left as they are, they give Y = Cross((0,0,1), (1,0,0)) = (0,1,0), a right-handed
    // system.
    Math::Vector3 first{1, 0, 0}, second{0, 0, 1};
    interrogator.AskOrigin(origin);
    interrogator.AskFirstDirection(first);
    interrogator.AskSecondDirection(second);
    return set->CreateCSYS(origin, first, Cross(second, first));
}

void Data(InferredDouble* value, bool& inferred, double& inferredValue, double& userValue)
{
    // A missing value reads as not inferred with both numbers 0, so the outputs are set on every
    // path.
    inferred = value && value->IsInferred();
    inferredValue = value ? value->GetInferredValue() : 0.0;
    userValue = value ? value->GetUserDefinedValue() : 0.0;
}

void SetData(InferredDouble* value, bool inferred, double inferredValue, double userValue)
{
    // Without a value object the data is dropped silently, as in SetValueOf.
    if (value)
        value->SetData(inferred, inferredValue, userValue);
}

double ValueOf(InferredDouble* value) { return value ? value->GetValue() : 0.0; }

void SetValueOf(InferredDouble* value, double v)
{
    if (value)
        value->SetValue(v);
}
} // namespace

char* HoleBossSet::ask_journal_class_name() { return SM_string_copy("CAM.HoleBossSet"); }

void HoleBossSet::InitCreate(PARAM* param)
{
    OM::SetReferencedObject(this, m_paramObjectAttId, param);
    init_object(OwningPart(param));
    // Until these three exist the depth, length and diameter setters do nothing and the getters
    // return 0.
    OM::SetReferencedObject(this, m_depthInferredAttId, InferredDoubleFactory::Create(param));
    OM::SetReferencedObject(this, m_lengthInferredAttId, InferredDoubleFactory::Create(param));
    OM::SetReferencedObject(this, m_diameterInferredAttId, InferredDoubleFactory::Create(param));
}

void HoleBossSet::InitCreate(PARAM* param, const std::vector<tag_t>& entities, double depth)
{
    InitCreate(param);
    // The count is asked again on each pass, so every entity lands behind the one before it.
    for (tag_t entity : entities)
        SetEntitiesElement(GetEntitiesCount(), entity);
    // Must follow the InitCreate above, which makes the depth value; earlier, the depth would be
    // lost without an error.
    SetDepth(depth);
}

bool HoleBossSet::InitCreate(HoleBossGeom* geometry, const std::vector<tag_t>& entities)
{
    // The PARAM comes from the geometry, so the set and its geometry work on the same one.
    PARAM* param = geometry ? geometry->GetParamObject() : nullptr;
    if (!param)
        return false;
    InitCreate(param);
    SetHoleBossGeomBuilder(geometry);
    for (tag_t entity : entities)
        SetEntitiesElement(GetEntitiesCount(), entity);
    return true;
}

void HoleBossSet::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] { implement_destroy(); });
}

void HoleBossSet::implement_destroy()
{
    // The geometry highlights its sets' entities; a set that goes takes its highlight with it.
    for (int i = 0; i < m_entities.size(); ++i)
        DSS_OCL_set_override_color(m_entities[i], 1, 0);
}

tag_t HoleBossSet::GetEntitiesElement(int i) const
{
    // Valid indexes run from 0 to count - 1, so an empty set throws even for 0. The reversals of
    // the cylinder kinds rely on this when they ask for the first entity.
    if (i < 0 || i >= m_entities.size())
        OM::VariableObject::ThrowIndexOutOfRange(&m_entities, i);
    return m_entities[i];
}

void HoleBossSet::SetEntitiesCount(int count) { merrow::glue::SetLength(this, m_entitiesAttId, count); }

void HoleBossSet::SetEntitiesElement(int i, tag_t entity)
{
    merrow::glue::SetTagElement(this, m_entitiesAttId, i, entity);
}

void HoleBossSet::UpdateParametersFromTable(double, double, double, double) {}

void HoleBossSet::StoreThreadFromTable(double pitch, double diameter, double majorDiameter, double minorDiameter)
{
    // The pitch is kept twice, in the geometry and in the set, and both copies are written here;
    // the geometry's is skipped when there is none.
    if (HoleBossGeom* geometry = GetHoleBossGeomBuilder())
        geometry->SetPitch(pitch);
    SetPitch(pitch);
    // Table data is a choice and not a measurement, so the diameter goes in as the user's value.
    if (InferredDouble* value = GetDiameterInferred())
        value->SetUserDefinedValue(diameter);
    SetMajorDiameter(majorDiameter);
    SetMinorDiameter(minorDiameter);
}

void HoleBossSet::SetSize(const char* size)
{
    SetSizeString(size);
    // The index is looked up in the geometry's sizes, so without a geometry the name changes and
    // the old index stays.
    if (HoleBossGeom* geometry = GetHoleBossGeomBuilder())
        SetSizeIndex(geometry->GetThreadSizeIndex(size));
}

JA_HOLE_BOSS_GEOM_form_types HoleBossSet::GetFormStandard()
{
    int form = 0;
    if (HoleBossGeom* geometry = GetHoleBossGeomBuilder())
        geometry->MapTlFormToJaForm(m_form, form);
    return static_cast<JA_HOLE_BOSS_GEOM_form_types>(form);
}

void HoleBossSet::SetFormStandard(JA_HOLE_BOSS_GEOM_form_types form)
{
    // The mapping writes straight into m_form through the reference and doesn't pass through
    // SetForm.
    if (HoleBossGeom* geometry = GetHoleBossGeomBuilder())
        geometry->MapJaFormToTlForm(form, m_form);
}

void HoleBossSet::SetDepthData(bool inferred, double inferredValue, double userValue)
{
    SetData(GetDepthInferred(), inferred, inferredValue, userValue);
}
void HoleBossSet::GetDepthData(bool& inferred, double& inferredValue, double& userValue)
{
    Data(GetDepthInferred(), inferred, inferredValue, userValue);
}
double HoleBossSet::GetDepth() { return ValueOf(GetDepthInferred()); }
void HoleBossSet::SetDepth(double depth) { SetValueOf(GetDepthInferred(), depth); }

void HoleBossSet::SetLengthData(bool inferred, double inferredValue, double userValue)
{
    SetData(GetLengthInferred(), inferred, inferredValue, userValue);
}
void HoleBossSet::GetLengthData(bool& inferred, double& inferredValue, double& userValue)
{
    Data(GetLengthInferred(), inferred, inferredValue, userValue);
}
double HoleBossSet::GetLength() { return ValueOf(GetLengthInferred()); }
void HoleBossSet::SetLength(double length) { SetValueOf(GetLengthInferred(), length); }

void HoleBossSet::SetDiameterData(bool inferred, double inferredValue, double userValue)
{
    SetData(GetDiameterInferred(), inferred, inferredValue, userValue);
}
void HoleBossSet::GetDiameterData(bool& inferred, double& inferredValue, double& userValue)
{
    Data(GetDiameterInferred(), inferred, inferredValue, userValue);
}
double HoleBossSet::GetDiameter() { return ValueOf(GetDiameterInferred()); }
void HoleBossSet::SetDiameter(double diameter) { SetValueOf(GetDiameterInferred(), diameter); }

CSYSTEM* HoleBossSet::CreateCSYS(Math::Point3 origin, Math::Vector3 x, Math::Vector3 y)
{
    const tag_t part = CONTEXT_ask_work_part();
    const double o[3] = {origin.x, origin.y, origin.z}, xAxis[3] = {x.x, x.y, x.z}, yAxis[3] = {y.x, y.y, y.z};
    // The transform is made first because the system is created from it. Z isn't passed: it
    // follows from X and Y, so a caller turns Z over by negating one of them.
    return CSYSTEM_xform_create(part, 2, XFORM_create_doubles(part, 0, o, xAxis, yAxis, 1.0));
}

Cam::IEntityInterrogator* HoleBossSet::CreateEntityInterrogator(tag_t entity, CSYSTEM* csys)
{
    // InferLogic and the second measurement of the thread reversal come here through Interrogate,
    // so an override in a derived kind changes both. The reversals' first interrogators come from
    // the factory directly.
    return Cam::IEntityInterrogatorFactory::Create(entity, csys, kThreadInterrogator);
}

CSYSTEM* HoleBossSet::ToolAxisSystem() const
{
    OM::Object* object = TAG_ask_pointer_of_tag(m_toolAxis);
    // The tag can name any kind of object, so the class is checked before the downcast.
    return object && OM::IsSubClass(object->GetClassId(), CSYS::ClassId) ? static_cast<CSYSTEM*>(object) : nullptr;
}

void HoleBossSet::SetToolAxis(tag_t csys)
{
    // The tag is stored whatever it names; the test below only decides whether the set also keeps
    // it as a taken system. One the set made itself is already on the other list and isn't added
    // again.
    merrow::glue::Store(this, m_toolAxis, csys);
    // Only a system is taken: another kind of tag given here is never deleted.
    OM::Object* object = TAG_ask_pointer_of_tag(csys);
    if (object && OM::IsSubClass(object->GetClassId(), CSYS::ClassId) &&
        std::find(m_madeSystems.begin(), m_madeSystems.end(), csys) == m_madeSystems.end())
        merrow::glue::KeepTaken(this, &HoleBossSet::m_takenSystems, csys);
}

void HoleBossSet::ReplaceToolAxis(CSYSTEM* csys)
{
    // The system replaced goes, and only a system, and only while nothing else names it: one an operation's item
    // holds, or the original's a copy shares, stays.
    const tag_t old = m_toolAxis;
    // InferLogic has listed its system before it gets here, while the reversals pass a fresh one,
    // so the list is searched first to avoid a second entry.
    if (csys && std::find(m_madeSystems.begin(), m_madeSystems.end(), csys->GetObjectTag()) == m_madeSystems.end())
        merrow::glue::KeepMade(this, &HoleBossSet::m_madeSystems, csys->GetObjectTag());
    // Stored before the old system is deleted, so the set's tool axis no longer names that one
    // when DeleteOwn runs. A null system clears the axis.
    merrow::glue::Store(this, m_toolAxis, csys ? csys->GetObjectTag() : NULL_TAG);
    // When the same system is passed again it is still the tool axis and must not be deleted.
    if (old != NULL_TAG && old != m_toolAxis) {
        merrow::glue::DeleteOwn(this, old, CSYS::ClassId);
        // The old system may have been made by the set or given to it, so both lists are handled.
        merrow::glue::HandOverMade(this, &HoleBossSet::m_madeSystems, old);
        merrow::glue::HandOverMade(this, &HoleBossSet::m_takenSystems, old);
    }
}

void HoleBossSet::InferLogic(tag_t entity)
{
    CSYSTEM* csys = nullptr;
    try {
        HoleBossGeom* geometry = GetHoleBossGeomBuilder();
        // Without a geometry the start is a system at the origin with the standard axes. With one,
        // the geometry supplies it.
        csys = geometry ? geometry->CreateCSYS() : CreateCSYS({}, {1, 0, 0}, {0, 1, 0});
        if (csys)
            merrow::glue::KeepMade(this, &HoleBossSet::m_madeSystems, csys->GetObjectTag());
        // The interrogator lives only inside this if, so it is released before the tool axis is
        // replaced, and also when a call in the block throws.
        if (Interrogation interrogator = Interrogate(entity, csys); interrogator && csys) {
            const tag_t xform = CSYSTEM_xform_parms(csys);
            Math::Point3 origin;
            // Origin and directions are answered separately; whichever isn't answered keeps the
            // value of the starting system.
            if (interrogator->AskOrigin(origin)) {
                const double point[3] = {origin.x, origin.y, origin.z};
                XFORM_set_point(xform, point);
            }
            Math::Vector3 first, second;
            // Both directions are needed, since Y is computed from the two. With first (0,1,0) and
            // second (1,0,0), Y is (0,0,1), and X cross Y gives back (1,0,0) as Z.
            if (interrogator->AskFirstDirection(first) && interrogator->AskSecondDirection(second)) {
                // Z follows the second direction.
                const Math::Vector3 y = Cross(second, first);
                const double xAxis[3] = {first.x, first.y, first.z}, yAxis[3] = {y.x, y.y, y.z};
                XFORM_set_xy_directions(xform, xAxis, yAxis);
            }
        }
        // Runs even when nothing could be measured, so the tool axis then becomes the unchanged
        // starting system.
        ReplaceToolAxis(csys);
    } catch (ERROR::Exception& e) {
        // The system made for a failed inference is nobody's.
        if (csys && m_toolAxis != csys->GetObjectTag()) {
            // Reached only while the tool axis doesn't name the new system; once it has been
            // stored, it is in use and stays.
            merrow::glue::DeleteOwn(this, csys->GetObjectTag(), CSYS::ClassId);
            merrow::glue::HandOverMade(this, &HoleBossSet::m_madeSystems, csys->GetObjectTag());
        }
        e.AddSourcePosition(MERROW_FILE, __LINE__);
        throw;
    }
}

int HoleBossSet::SenseOf(Cam::IEntityInterrogator& interrogator)
{
    bool sense = false;
    if (!interrogator.AskSense(sense))
        return 0;
    // The answer true becomes 1 and false becomes 2, which matches SenseFlag, where 2 is the set's
    // true flag for a reversal.
    return sense ? 1 : 2;
}

bool HoleBossSet::InferThread(Cam::IEntityInterrogator& interrogator)
{
    HoleBossGeom* geometry = GetHoleBossGeomBuilder();
    const int formPitch = geometry ? geometry->GetFormPitch() : 0;
    // Without a geometry formPitch is 0 and the method ends here, so the code below can use
    // geometry without a null test.
    if (formPitch != 1 && formPitch != 3)
        return false;
    double depth = 0;
    // The measured depth fills both the inferred and the user value, and is taken before the
    // thread is asked for, so it stays even when no thread is found.
    if (interrogator.AskDepth(depth))
        SetDepthData(true, depth, depth);
    Cam::ThreadAnswer thread;
    // Rotation is a bool for the interrogator and a number here: 0 is true, anything else false.
    // The answer is turned back the same way below, true to 0 and false to 1.
    thread.rotation = geometry->GetRotation() == 0;
    if (interrogator.AskThread(thread)) {
        if (formPitch == 1) {
            // With formPitch 1 only the inferred diameter is refreshed. Size, pitch, rotation and
            // form keep their values, and false tells the caller to stop before the sense.
            if (InferredDouble* value = GetDiameterInferred())
                value->SetInferredValue(thread.diameter);
            return false;
        }
        SetDiameterData(true, thread.diameter, thread.diameter);
        SetLengthData(true, thread.length, thread.length);
        SetMajorDiameter(thread.majorDiameter);
        SetMinorDiameter(thread.minorDiameter);
        // Also looks up the size index in the geometry, because SetSize does both.
        SetSize(thread.size.GetText());
        SetPitch(thread.pitch);
        geometry->SetPitch(thread.pitch);
        const int rotation = thread.rotation ? 0 : 1;
        SetRotation(rotation);
        geometry->SetRotation(static_cast<JA_HOLE_BOSS_GEOM_rotation_types>(rotation));
        int form = 0;
        Cam::IThreadTable* table = geometry->GetThreadTable();
        // A form the thread table knows is stored by its number in both objects. An unknown one,
        // or a missing table, is stored as user defined together with its name, so the name isn't
        // lost.
        if (table && table->AskFormNumber(thread.form, form)) {
            geometry->SetFormStandardValue(form);
            SetForm(form);
        } else {
            // The geometry and the set use different constants for a user-defined form, one in the
            // automation numbering and one in the library's.
            geometry->SetFormStandard(static_cast<JA_HOLE_BOSS_GEOM_form_types>(HoleBossGeom::kUserDefinedForm));
            geometry->SetFormUserDefined(thread.form.GetText());
            SetForm(HoleBossGeom::kUserDefinedLibraryForm);
            SetFormUserDefined(thread.form.GetText());
        }
        SetFormIsTapered(thread.tapered);
        geometry->SetFormIsTapered(thread.tapered);
        return true;
    }
    double diameter = 0;
    // No thread was found, so the plain diameter is used. Here formPitch 1 again changes only the
    // inferred value, but the method goes on to return true.
    if (interrogator.AskDiameter(diameter)) {
        if (formPitch == 1) {
            if (InferredDouble* value = GetDiameterInferred())
                value->SetInferredValue(diameter);
        } else {
            SetDiameterData(true, diameter, diameter);
        }
    }
    return true;
}

void HoleBossSet::ReverseDirection()
{
    // A set not measured yet has no axis to turn over.
    const tag_t xform = CSYSTEM_xform_parms(ToolAxisSystem());
    if (xform == NULL_TAG)
        return;
    double origin[3], x[3], y[3];
    XFORM_ask_point(xform, origin);
    XFORM_ask_x_direction(xform, x);
    XFORM_ask_y_direction(xform, y);
    // Negating Y while X stays turns Z over: X (1,0,0) and Y (0,1,0) have Z (0,0,1), and with Y
    // (0,-1,0) Z is (0,0,-1). A new system is made, so one that something else also names isn't
    // changed.
    ReplaceToolAxis(CreateCSYS({origin[0], origin[1], origin[2]}, {x[0], x[1], x[2]}, {-y[0], -y[1], -y[2]}));
}

void HoleBossSet::ReverseDirectionForCylinder()
{
    const tag_t entity = GetEntitiesElement(0);
    Interrogation interrogator(
        Cam::IEntityInterrogatorFactory::CreateWithSense(entity, SenseFlag(), kCylinderInterrogator));
    if (!interrogator)
        return;
    int status = 0;
    interrogator->AskDirectionStatus(status);
    if (status == 2) {
        // The qualified name calls the base's plain flip, even when a derived kind overrides
        // ReverseDirection to come here; a virtual call could then recurse without end.
        HoleBossSet::ReverseDirection();
        return;
    }
    // Status 0 leaves the sense alone. Otherwise 2 becomes 1, and 1 or an unknown 0 becomes 2. The
    // interrogator was made with the sense before this change.
    if (status != 0)
        SetSense(m_sense == 2 ? 1 : 2);
    ReplaceToolAxis(MeasuredSystem(this, *interrogator));
}

void HoleBossSet::ReverseDirectionForCylinderThread()
{
    const tag_t first = GetEntitiesElement(0);
    Interrogation interrogator(
        Cam::IEntityInterrogatorFactory::CreateWithSense(first, SenseFlag(), kThreadInterrogator));
    if (!interrogator)
        return;
    int status = 0;
    interrogator->AskDirectionStatus(status);
    // As for the plain cylinder, status 2 only flips the present axis; entities and sense stay.
    if (status == 2) {
        HoleBossSet::ReverseDirection();
        return;
    }
    tag_t one = NULL_TAG, other = NULL_TAG;
    // The pair can come in either order, so the face that isn't the current one is picked: for
    // first 7, both (7, 9) and (9, 7) give 9.
    if (interrogator->AskPair(one, other)) {
        // The other face of the pair stands for the set from now on.
        const tag_t entity = one != first ? one : other;
        // Cut to one entry before it is overwritten, so a set with several faces ends with just
        // the new one.
        SetEntitiesCount(1);
        SetEntitiesElement(0, entity);
        // The assignment releases the first interrogator; from here on the measurements are those
        // of the new face.
        interrogator = Interrogate(entity, nullptr);
        if (!interrogator)
            return;
    }
    CSYSTEM* made = MeasuredSystem(this, *interrogator);
    // The sense is read from whichever interrogator is current, and becomes 0 when that one can't
    // tell it.
    SetSense(SenseOf(*interrogator));
    ReplaceToolAxis(made);
}

} // namespace VORN::CamBuilder
