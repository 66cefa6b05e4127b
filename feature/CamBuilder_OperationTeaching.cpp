/*
 * Turns the operations of one feature into inference rules, within a teaching state that lasts as
 * long as the builder. InitCreate fetches the engine and switches teaching on, Teach adds rules to
 * a library of that engine, and CommitImpl saves them. cascade_destroy ends the teaching and
 * passes on m_committed, which decides whether unsaved knowledge is dropped.
 */
#include "feature/CamBuilder_OperationTeaching.hpp"
#include "dostrel/memory.hpp"
#include "feature/CamBuilder_TeachingSession.hpp"
#include "hestor/fbm_engine.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kOperationTeachLibraryNotFound = 3779951;
constexpr int kOperationTeachNoFeature = 3779952;
constexpr int kOperationTeachNoOperations = 3779953;
} // namespace

void OperationTeaching::InitCreate(PART_part* part)
{
    init_object(part);
    // Guards the steps up to Keep: if one of them raises, its destructor switches off the teaching
    // it switched on. False means that teaching is switched on without asking whether it is on
    // already.
    Teaching::Creation creation(false);
    merrow::glue::Store(this, m_fbmEngine, creation.Engine());
    merrow::glue::Store(this, m_committed, false);
    // From here on the destruction of the builder ends the teaching, no longer the guard.
    creation.Keep();
    m_teachingBegun = true;
}

char* OperationTeaching::ask_journal_class_name() { return SM_string_copy("CAM.OperationTeaching"); }

tag_t OperationTeaching::GetOperation(int index) const
{
    if (index < 0 || index >= m_operations.size())
        OM::VariableObject::ThrowIndexOutOfRange(&m_operations, index);
    return m_operations[index];
}

void OperationTeaching::SetOperation(int index, tag_t operation)
{
    merrow::glue::SetTagElement(this, m_operationsAttId, index, operation);
}

void OperationTeaching::SetOperationsLength(int length) { merrow::glue::SetLength(this, m_operationsAttId, length); }

std::vector<tag_t> OperationTeaching::GetOperations() const
{
    const auto* operations = static_cast<const tag_t*>(m_operations.data);
    // The pointer is tested because an array without elements may have no storage.
    return operations ? std::vector<tag_t>(operations, operations + m_operations.size()) : std::vector<tag_t>();
}

void OperationTeaching::SetOperations(const std::vector<tag_t>& operations)
{
    // Setting the length first both makes room and cuts off a longer list: going from five
    // operations to two drops the last three.
    SetOperationsLength(static_cast<int>(operations.size()));
    for (std::size_t i = 0; i < operations.size(); ++i)
        SetOperation(static_cast<int>(i), operations[i]);
}

// The checks run in the order library, feature, operations, and the first that fails gives the
// answer; until all have passed, nothing is taught and the caller's vector stays as it was.
int OperationTeaching::Teach(std::vector<UString>& rules)
{
    VoskKvaroFbmEngine* engine = m_fbmEngine;
    VoskFbmInferRuleLibrary* library = engine ? engine->findRuleLibrary(GetLibraryPath()) : nullptr;
    if (!library)
        return kOperationTeachLibraryNotFound;
    if (m_feature == NULL_TAG)
        return kOperationTeachNoFeature;
    if (m_operations.size() == 0)
        return kOperationTeachNoOperations;
    std::vector<VoskFbmInferenceRule*> created;
    engine->teachOperations(m_feature, GetOperations(), library, created);
    // Null entries are passed over, so fewer names than created entries may be added; names
    // already in the vector stay.
    for (const VoskFbmInferenceRule* rule : created)
        if (rule)
            rules.push_back(rule->getName());
    return 0;
}

tag_t OperationTeaching::CommitImpl()
{
    // Cleared before the save, so that after a failed save the destruction drops the unsaved
    // knowledge even if an earlier commit succeeded.
    merrow::glue::Store(this, m_committed, false);
    Teaching::Save(m_fbmEngine);
    merrow::glue::Store(this, m_committed, true);
    return NULL_TAG;
}

void OperationTeaching::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] {
        // A builder whose creation failed began no teaching: what another builder began stays.
        if (m_teachingBegun)
            Teaching::End(m_fbmEngine, m_committed);
    });
}

} // namespace VORN::CamBuilder
