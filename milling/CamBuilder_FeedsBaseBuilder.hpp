#pragma once
#include "corvane/param.hpp"
#include "framework/CamBuilder_CamBaseBuilder.hpp"

#include <vector>

class OPR;
class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int FeedsBaseBuilderClassId;
class InheritableBaseBuilder;

// Base of the feeds-and-speeds items of one PARAM.
class MERROW_API FeedsBaseBuilder : public CamBaseBuilder {
    MERROW_OM_CLASS(FeedsBaseBuilder);

public:
    int validate_nothrow() override { return 0; }
    // Reads the PARAM's settings into the builder; owners run it again to re-read.
    virtual void InitFrom() {}
    char* ask_journal_class_name() override;
    // Unloads the PARAM first when asked to and it is loaded.
    void cascade_destroy() override;

    PARAM* GetParamObject() const { return m_paramObject.get(); }
    void SetParamObject(PARAM* param);
    int GetAvailableMotion() const { return m_availableMotion; }
    void SetAvailableMotion(int motion) { merrow::glue::Store(this, m_availableMotion, motion); }
    bool GetUnloadOnDestroy() const { return m_unloadOnDestroy; }
    void SetUnloadOnDestroy(bool unload);
    // Kept for the dialog only.
    bool GetRebuildDialog() const { return m_rebuildDialog; }
    void SetRebuildDialog(bool rebuild) { merrow::glue::Store(this, m_rebuildDialog, rebuild); }
    bool GetFromUI() const { return m_fromUI; }
    void SetFromUI(bool fromUI) { merrow::glue::Store(this, m_fromUI, fromUI); }
    bool GetModified() const { return m_modified; }
    void SetModified(bool modified) { merrow::glue::Store(this, m_modified, modified); }

protected:
    FeedsBaseBuilder(int a, void* b) : CamBaseBuilder(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);
    // The PARAM for a read of its items; one deleted since raises as a null one does.
    PARAM* BoundParam() const;
    // The first feed or double value builder of the class's reference attributes, in their order, that is set
    // and bound to the item; null when none.
    InheritableBaseBuilder* FindFeedBuilder(int index);
    // After the feeds went to an operation: tells the operation of a changed feed when its path is current and
    // unlocked, and works out the machining time again when the operation keeps one. True when path state 1
    // is then due.
    static bool RecalculateMachiningTime(OPR* operation);

private:
    void implement_destroy();

#define FeedsBaseBuilder_ATTRIBUTES(A)                                                                               \
    A(OM::Ref<PARAM>, paramObject, MERROW_ALLOWED("VORN::PARAM"))                                                    \
    A(int, availableMotion)                                                                                          \
    A(bool, unloadOnDestroy)                                                                                         \
    A(bool, rebuildDialog)                                                                                           \
    A(bool, fromUI)                                                                                                  \
    A(bool, modified)
    MERROW_ATTRIBUTES(FeedsBaseBuilder_ATTRIBUTES);
};

// The sub-builders of a feeds item that a later InitFrom replaced, by tag: a caller may still hold one, so
// each stays alive until the item goes, and goes with it once, also when an undo has put it back in its slot.
// Kept by the item as a member that is no attribute.
class MERROW_API FeedsRetiredBuilders {
public:
    // Stores a sub-builder made anew in the owner's reference attribute (null clears it); keeps the one it
    // replaces.
    void Replace(OM::Object* owner, const OM::AttributeId& att, OM::Object* builder);
    // Keeps a sub-builder that the owner replaces through a setter of its base (null keeps nothing).
    void Keep(const OM::Object* replaced);
    // Destroys the kept ones that live. The list stays, for an undo that brings the owner back.
    void DestroyAll() const;
    // The kept ones, by tag.
    std::vector<tag_t>::const_iterator begin() const { return m_tags.begin(); }
    std::vector<tag_t>::const_iterator end() const { return m_tags.end(); }

private:
    std::vector<tag_t> m_tags;
};

} // namespace VORN::CamBuilder
