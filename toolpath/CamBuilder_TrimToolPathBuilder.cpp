/*
 * Holds a trim definition while it is edited and writes it into a Cam::TrimToolPathData object on
 * commit. InitCreate takes the settings from a given data object; without one, the first commit
 * creates it and stores its tag, so later commits write to the same object. m_trimGeom decides
 * which geometry is written, and m_connMethod whether the clearance plane is.
 */
#include "toolpath/CamBuilder_TrimToolPathBuilder.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/part.hpp"
#include "kelmora/update.hpp"
#include "lurrin/line.hpp"

namespace VORN::CamBuilder {

namespace {
Cam::TrimToolPathData* TrimDataOf(OM::Object* object)
{
    // The class is checked before the static cast, which would otherwise accept an object of
    // another class.
    return object && OM::IsSubClass(object->GetClassId(), Cam::TrimToolPathData::ClassId)
               ? static_cast<Cam::TrimToolPathData*>(object)
               : nullptr;
}

void WriteTrimTriple(Cam::TrimToolPathData* data, const OM::AttributeId& att, const double (&values)[3])
{
    data->SetTriple(att, values);
}
} // namespace

void TrimToolPathBuilder::InitCreate(OM::MethodicObject* data)
{
    // The assertion depends on the checking level; at level 0 a null passes and the builder starts
    // without a data object.
    if (!data && MACH__checking_level > 0)
        ERROR_assertion_failed(MERROW_FILE, __LINE__, "obj != NULL");
    init_object(static_cast<PART_part*>(TAG_ask_pointer_of_tag(CONTEXT_ask_work_part())));
    if (data) {
        SetObject(data->GetObjectTag());
        InitFromData(data);
    }
}

void TrimToolPathBuilder::InitFromData(OM::MethodicObject* object)
{
    Cam::TrimToolPathData* data = TrimDataOf(object);
    // An object of another class leaves the settings as they are. Its tag is already stored, but
    // CommitImpl makes the same class test and then puts a new data object in its place.
    if (!data) {
        ERROR_note(MERROW_FILE, __LINE__, "No data object for Tool Path Trimming data given.!");
        return;
    }
    SetTrimGeom(data->GetTrimGeom());
    SetKeep(data->GetKeepSide());
    SetConnMethod(data->GetConnectionMethod());
    SetClearancePlaneSource(data->GetClearancePlaneSource());
    SetOperationHasClrPlane(data->HasOperationClrPlane());
    SetUiParam(data->GetUiParam());
    SetMemPool(data->GetMemPool());
    SetPermBnd(data->GetPermBnd());
    SetClearancePlane(data->GetClearancePlane());
    // Has to follow the reads above: when the operation has no clearance plane, the source becomes
    // 0 whatever the data object held.
    if (!m_hasOprClrPlane)
        SetClearancePlaneSource(Cam::TrimToolPathData::ClearancePlaneSource{0});
}

tag_t TrimToolPathBuilder::CommitImpl()
{
    Cam::TrimToolPathData* data = TrimDataOf(TAG_ask_pointer_of_tag(get_object()));
    if (!data) {
        data = Cam::TrimToolPathDataFactory::Create();
        // Storing the tag is what makes the next commit find this object instead of creating
        // another.
        SetObject(data->GetObjectTag());
    }
    data->SetTrimGeom(m_trimGeom);
    data->SetKeepSide(m_keep);
    data->SetConnectionMethod(m_connMethod);
    data->SetClearancePlaneSource(m_clearancePlaneType);
    // Only the fields of the chosen geometry are written, so the data object keeps its earlier
    // values for the others. With 3, for example, the plane origin and direction stay untouched.
    switch (m_trimGeom) {
    case 3:
        data->SetPermBnd(m_permBnd);
        break;
    case 2:
        data->SetTempBnd(m_tempBnd);
        break;
    case 0:
        WriteTrimTriple(data, Cam::TrimToolPathData::m_trimPlaneOriginAttId, m_trimPlaneOrigin);
        WriteTrimTriple(data, Cam::TrimToolPathData::m_directionAttId, m_direction);
        break;
    // Takes each value other than 0, 2 and 3; it writes what case 0 does and the direction of the
    // trim line as well.
    default:
        WriteTrimTriple(data, Cam::TrimToolPathData::m_trimPlaneOriginAttId, m_trimPlaneOrigin);
        WriteTrimTriple(data, Cam::TrimToolPathData::m_trimVectorAttId, m_dirOfTrimLine);
        WriteTrimTriple(data, Cam::TrimToolPathData::m_directionAttId, m_direction);
        break;
    }
    // For other connection methods the data object keeps the clearance plane it had.
    if (m_connMethod == 0)
        data->SetClearancePlane(m_clearancePlane);
    return data->GetObjectTag();
}

char* TrimToolPathBuilder::ask_journal_class_name() { return SM_string_copy("CAM.TrimToolPathBuilder"); }

void TrimToolPathBuilder::StoreTriple(double (&member)[3], double x, double y, double z)
{
    merrow::glue::Store(this, member[0], x);
    member[1] = y;
    member[2] = z;
}

void TrimToolPathBuilder::SetTrimLine(tag_t line)
{
    // The tag is stored whatever it names; the class test below decides only about ownership.
    Store(m_trimLine, line);
    // Only a line is taken: an operation's tag given here is never deleted.
    OM::Object* object = TAG_ask_pointer_of_tag(line);
    // A line replaced by a later one stays in m_takenLines, so it is still the builder's to
    // remove.
    if (object && OM::IsSubClass(object->GetClassId(), ES_line::ClassId))
        merrow::glue::KeepTaken(this, &TrimToolPathBuilder::m_takenLines, line);
}

} // namespace VORN::CamBuilder
