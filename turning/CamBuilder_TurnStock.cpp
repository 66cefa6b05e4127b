/*
 * Keeps up to three stock sub-builders in step with the parameter items whose indexes the caller
 * passes in. InitCreate pairs each index with its getter and setter and makes or refreshes a
 * sub-builder for each item that applies. A getter answers null where none was made, and the
 * commit passes over such a stock.
 */
#include "turning/CamBuilder_TurnStock.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "turning/CamBuilder_TurnItemAccess.hpp"

namespace VORN::CamBuilder {

void TurnStock::InitCreate(PARAM* param, int constantIndex, int faceIndex, int radialIndex)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "TurnStock class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    // Member function pointers let one loop treat the three stocks alike, so each index must sit
    // beside the accessors of its own stock.
    const struct {
        int index;
        InheritableDoubleBuilder* (TurnStock::*get)() const;
        void (TurnStock::*set)(InheritableDoubleBuilder*);
    } stocks[] = {{constantIndex, &TurnStock::GetConstantStock, &TurnStock::SetConstantStock},
                  {faceIndex, &TurnStock::GetFaceStock, &TurnStock::SetFaceStock},
                  {radialIndex, &TurnStock::GetRadialStock, &TurnStock::SetRadialStock}};
    for (const auto& stock : stocks) {
        if (!TurnItem::Applies(*this, stock.index))
            continue;
        // A stock that already has its sub-builder keeps that object and only refreshes it; a new
        // one is made just for an empty reference.
        if (InheritableDoubleBuilder* existing = (this->*stock.get)())
            existing->UpdateData();
        else
            (this->*stock.set)(InheritableDoubleBuilderFactory::Create(param, stock.index));
    }
}

char* TurnStock::ask_journal_class_name() { return SM_string_copy("CAM.TurnStock"); }

void TurnStock::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    // Read once, so that the three stocks commit under the same flag.
    const bool skip = CanSkipValidationOnCommit();
    CommitIfAny(GetConstantStock(), skip);
    CommitIfAny(GetFaceStock(), skip);
    CommitIfAny(GetRadialStock(), skip);
}

InheritableDoubleBuilder* TurnStock::GetConstantStock() const { return m_constantStock.get(); }
InheritableDoubleBuilder* TurnStock::GetFaceStock() const { return m_faceStock.get(); }
InheritableDoubleBuilder* TurnStock::GetRadialStock() const { return m_radialStock.get(); }

void TurnStock::SetConstantStock(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_constantStockAttId, builder);
}

void TurnStock::SetFaceStock(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_faceStockAttId, builder);
}

void TurnStock::SetRadialStock(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_radialStockAttId, builder);
}

} // namespace VORN::CamBuilder
