#pragma once
#include "dostrel/ustring.hpp"
#include "framework/CamBuilder_Glue.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int CustomizeSubopsDataClassId;
class CustomizeSubopParameter;

// One move type of a generic-motion operation's sub-operation manager as its customization dialog shows it:
// the type, its name, its entry's id in the layout, whether it is switched on, and the builder of its custom
// parameters.
class MERROW_API CustomizeSubopsData : public merrow::glue::MethodicRoot {
    MERROW_OM_CLASS(CustomizeSubopsData);

public:
    int GetMoveType() const { return m_moveType; }
    // Null when it has none, or the builder is gone.
    CustomizeSubopParameter* GetBuilder() const;
    UString GetName() const { return UString(GetNamePrivate()); }
    void SetName(const UString& name) { SetNamePrivate(name.GetText()); }
    int GetItemID() const { return m_itemID; }
    bool IsChecked() const { return m_checked; }
    void SetChecked(bool checked) { merrow::glue::Store(this, m_checked, checked); }

    // The builder is the original's, which goes with it: a copy gets a copy of it.
    void post_copy() override;

protected:
    CustomizeSubopsData(int a, void* b) : merrow::glue::MethodicRoot(a, b) {}
    void InitCreate(CustomizeSubopParameter* builder, int moveType, const UString& name, int itemID);

private:
    void SetMoveType(int type) { merrow::glue::Store(this, m_moveType, type); }
    void SetBuilder(CustomizeSubopParameter* builder);
    const char* GetNamePrivate() const { return merrow::glue::Text(m_name); }
    void SetNamePrivate(const char* name) { merrow::glue::StoreText(this, m_name, name); }
    void SetItemID(int id) { merrow::glue::Store(this, m_itemID, id); }

#define CustomizeSubopsData_ATTRIBUTES(A)                                                                             \
    A(int, moveType)                                                                                                  \
    A(OM::Ref<CustomizeSubopParameter>, builder, MERROW_ALLOWED("VORN::CamBuilder::CustomizeSubopParameter"))        \
    A(char*, name)                                                                                                    \
    A(int, itemID)                                                                                                    \
    A(bool, checked)
    MERROW_ATTRIBUTES(CustomizeSubopsData_ATTRIBUTES);
};

class MERROW_API CustomizeSubopsDataFactory {
public:
    static CustomizeSubopsData* Create(CustomizeSubopParameter* builder, int moveType, const UString& name,
                                       int itemID);
};

} // namespace VORN::CamBuilder
