#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int PmopCutMethodCiBuilderClassId;

// The cut-pattern chooser of the planar-type operations: the patterns the operation's class offers, with their
// labels and icon names, over the cut method of item 300.
class MERROW_API PmopCutMethodCiBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(PmopCutMethodCiBuilder);

public:
    ~PmopCutMethodCiBuilder() override;

    // The base's code; 3775002 without a PARAM; the class's error number for a method it does not allow.
    int validate_nothrow() override;
    // Writes item 300 only when the method differs from it.
    void CommitToImpl() override;
    void cascade_destroy() override;
    void destroy() override { cascade_destroy(); }
    // The label and icon arrays are the original's: a copy makes its own.
    void post_copy() override;
    char* ask_journal_class_name() override;

    // The stored method when it lies in 1 to 11, else 1.
    virtual int GetCutMethod() const;
    // Takes 1 to 11 and ignores any other value.
    virtual void SetCutMethod(int method);
    // The cut method of the offered pattern at that option index; 0 outside the list.
    virtual int MapFromCutType(int index) const;
    // The option index of the method's pattern; 0 where the pattern is not offered.
    virtual int MapToCutType(int method) const;

    int GetCutTypeCount() const { return m_cutTypeCount; }
    // One entry per offered pattern; null when none is offered.
    const char** GetOptionLabels() const { return m_optionLabels; }
    const char** GetIconArray() const { return m_iconArray; }

protected:
    PmopCutMethodCiBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);

private:
    void FreeArrays();

#define PmopCutMethodCiBuilder_ATTRIBUTES(A)                                                                         \
    A(int, cutMethod)                                                                                                \
    A(int, cutTypeCount)                                                                                             \
    A(OM::Vla<int>, cutTypeArray)                                                                                    \
    A(const char**, optionLabels)                                                                                    \
    A(const char**, iconArray)
    MERROW_ATTRIBUTES(PmopCutMethodCiBuilder_ATTRIBUTES);
#define PmopCutMethodCiBuilder_KEPT(K) K(owned, ownedLabels) K(owned, ownedIcons)
    MERROW_KEPT(PmopCutMethodCiBuilder_KEPT);

    // Not an attribute: the label and icon arrays this item allocated. An undo may set the attributes back to
    // what they held before the arrays were made, yet the arrays are still this item's to free.
    const char** m_ownedLabels = nullptr;
    const char** m_ownedIcons = nullptr;
};

class MERROW_API PmopCutMethodCiBuilderFactory {
public:
    static PmopCutMethodCiBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
