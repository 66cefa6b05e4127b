#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

class InheritableToolDepBuilder;
extern MERROW_API int ExtendAtEdgesClassId;

// Extension of the cut at the edges: the distance (item 5701), and the type and whether it is on
// (item 5700), which the operation reads and writes.
class MERROW_API ExtendAtEdges : public CamCiBaseBuilder {
    MERROW_OM_CLASS(ExtendAtEdges);

public:
    char* ask_journal_class_name() override;

    InheritableToolDepBuilder* GetDistance() const;
    int GetType() const { return m_type; }
    void SetType(int value) { merrow::glue::Store(this, m_type, value); }
    bool GetStatus() const { return m_status; }
    void SetStatus(bool value) { merrow::glue::Store(this, m_status, value); }

protected:
    ExtendAtEdges(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);

private:
    void SetDistance(InheritableToolDepBuilder* builder);

#define ExtendAtEdges_ATTRIBUTES(A)                                                                                  \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, distance,                                                   \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(int, type)                                                                                                     \
    A(bool, status)
    MERROW_ATTRIBUTES(ExtendAtEdges_ATTRIBUTES);
};

class MERROW_API ExtendAtEdgesFactory {
public:
    static ExtendAtEdges* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
