/*
 * Fills the shared cut-parameter group from a PARAM and gives access to its parts. InitCreate()
 * stores the PARAM, reads two switches and then makes or refreshes the sub-builders for
 * tolerances, part stock and clearances, each tied to a numbered item. The inner and outer
 * tolerance accessors are two views of one two-component sub-builder. Setters for referenced
 * objects go through OM::SetReferencedObject() with the attribute's id.
 */
#include "milling/CamBuilder_CutParameters.hpp"
#include "corvane/param.hpp"
#include "framework/CamBuilder_Inheritable2dLength.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "kelmora/part.hpp"

namespace VORN::CamBuilder {

void CutParameters::InitCreate(PARAM* param)
{
    // Tested first because the PARAM is dereferenced and asked for its part just below.
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "Cutting Parameters Builder class requires PARAM object.");
    SetParamObject(param);
    init_object(PART_ask_part_of_object_p(param));
    SetUseToolHolder(param->ask_logical(375));
    SetCheckIpwCollisions(param->ask_logical(5550));

    // A sub-builder that is already there is only updated; a new one is made from its item when
    // there is none.
    if (Inheritable2dLength* tolerances = GetTolerances())
        tolerances->UpdateData();
    else
        SetTolerances(Inheritable2dLengthFactory::Create(param, 109));

    if (InheritableDoubleBuilder* stock = GetPartStock()) {
        stock->UpdateData();
    } else {
        // The local pointer is reassigned so that the 0.0 below reaches the new builder. If item
        // 291 is 120, a builder that started with 0.5 ends at 0.0; with another value it keeps
        // 0.5. An existing stock takes the branch above and is not zeroed.
        stock = InheritableDoubleBuilderFactory::Create(param, 265);
        SetPartStock(stock);
        // This kind of operation cuts with no part stock; only a new builder starts from it.
        if (param->ask_int(291) == 120)
            stock->SetValue(0.0);
    }

    // Holder, shank and neck go through Rebound(), which initializes an existing builder again
    // with this PARAM and index. The check clearance between them is only updated, as the
    // tolerances are.
    SetHolderClearance(Rebound(GetHolderClearance(), param, 42));
    if (InheritableToolDepBuilder* checkSafe = GetCheckSafeClearance())
        checkSafe->UpdateData();
    else
        SetCheckSafeClearance(InheritableToolDepBuilderFactory::Create(param, 374));
    SetShankClearance(Rebound(GetShankClearance(), param, 7425));
    SetNeckClearance(Rebound(GetNeckClearance(), param, 7426));
}

InheritableToolDepBuilder* CutParameters::Rebound(InheritableToolDepBuilder* existing, PARAM* param, int index)
{
    // The result is what the caller must store: a new builder when there was none, else the same
    // pointer it passed in.
    if (!existing)
        return InheritableToolDepBuilderFactory::Create(param, index);
    existing->Initialize(param, index);
    return existing;
}

namespace {
// Tolerances destroyed by the caller leave the group without any, as an owner without a sub-builder:
// they read 0 and a set goes nowhere.
double CutTolerance(const CutParameters* cut, int component)
{
    // Component 0 is the inner tolerance and 1 the outer, as the four accessors below use them.
    Inheritable2dLength* tolerances = cut->GetTolerances();
    return tolerances ? tolerances->GetValue(component) : 0.0;
}
// The group can be const because only the sub-builder it refers to changes.
void SetCutTolerance(const CutParameters* cut, int component, double value)
{
    if (Inheritable2dLength* tolerances = cut->GetTolerances())
        tolerances->SetValue(component, value);
}
} // namespace

double CutParameters::GetPartInTol() const { return CutTolerance(this, 0); }
void CutParameters::SetPartInTol(double value) { SetCutTolerance(this, 0, value); }
double CutParameters::GetPartOutTol() const { return CutTolerance(this, 1); }
void CutParameters::SetPartOutTol(double value) { SetCutTolerance(this, 1, value); }

void CutParameters::AddToObserverList(IGenericObserver* observer)
{
    // The old size is also the index of the new slot: with 2 observers the array grows to 3 and
    // the new one goes into slot 2. The data pointer is read only after the resize, which may move
    // the storage.
    int length = m_observerList.size();
    OM_set_array_length(this, m_observerListAttId, length + 1);
    static_cast<IGenericObserver**>(m_observerList.data)[length] = observer;
}

PARAM* CutParameters::GetParamObject() const { return m_paramObject.get(); }
// Changes the reference alone; switches and sub-builders are not read again.
void CutParameters::SetParamObject(PARAM* param) { OM::SetReferencedObject(this, m_paramObjectAttId, param); }

InheritableDoubleBuilder* CutParameters::GetPartStock() const { return m_partStock.get(); }
void CutParameters::SetPartStock(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_partStockAttId, builder);
}
Inheritable2dLength* CutParameters::GetTolerances() const { return m_tolerances.get(); }
void CutParameters::SetTolerances(Inheritable2dLength* builder)
{
    OM::SetReferencedObject(this, m_tolerancesAttId, builder);
}
InheritableToolDepBuilder* CutParameters::GetHolderClearance() const { return m_holderClearance.get(); }
void CutParameters::SetHolderClearance(InheritableToolDepBuilder* builder)
{
    OM::SetReferencedObject(this, m_holderClearanceAttId, builder);
}
InheritableToolDepBuilder* CutParameters::GetCheckSafeClearance() const { return m_checkSafeClearance.get(); }
void CutParameters::SetCheckSafeClearance(InheritableToolDepBuilder* builder)
{
    OM::SetReferencedObject(this, m_checkSafeClearanceAttId, builder);
}
InheritableToolDepBuilder* CutParameters::GetShankClearance() const { return m_shankClearance.get(); }
void CutParameters::SetShankClearance(InheritableToolDepBuilder* builder)
{
    OM::SetReferencedObject(this, m_shankClearanceAttId, builder);
}
InheritableToolDepBuilder* CutParameters::GetNeckClearance() const { return m_neckClearance.get(); }
void CutParameters::SetNeckClearance(InheritableToolDepBuilder* builder)
{
    OM::SetReferencedObject(this, m_neckClearanceAttId, builder);
}

// The result is a writable char*, so a copy is handed out and not the literal.
char* CutParameters::ask_journal_class_name() { return SM_string_copy("CAM.CutParameters"); }

} // namespace VORN::CamBuilder
