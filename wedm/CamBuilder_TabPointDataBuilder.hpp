#pragma once
#include "framework/CamBuilder_CamBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int TabPointDataBuilderClassId;

// One tab of a wire-EDM boundary. Tabs reach the CAM core through the boundary that owns them.
class MERROW_API TabPointDataBuilder : public CamBaseBuilder {
    MERROW_OM_CLASS(TabPointDataBuilder);

public:
    char* ask_journal_class_name() override;
    // 3777464 without start point; 3777465 for a tab not given by its width without end point; 3777466 for one
    // given by a width of no size; 3777469 over any of these for thread method 1 without thread point.
    int validate_nothrow() override;
    // Validates unless told to skip it; writes nothing.
    void CommitToImpl() override;
    // The tab's points are there: a start point, an end point where method 0 needs one, a thread point where
    // thread method 1 needs one.
    virtual bool IsValidPointDefined();

    PARAM* GetParamObject() const;
    void SetParamObject(PARAM* param);
    int GetTabMethod() const { return m_tabMethod; }
    void SetTabMethod(int method) { merrow::glue::Store(this, m_tabMethod, method); }
    tag_t GetStartPoint() const { return m_startPoint; }
    void SetStartPoint(tag_t point) { merrow::glue::StoreValue(this, m_startPoint, point); }
    tag_t GetEndPoint() const { return m_endPoint; }
    void SetEndPoint(tag_t point) { merrow::glue::StoreValue(this, m_endPoint, point); }
    int GetTabThreadMethod() const { return m_tabThreadMethod; }
    void SetTabThreadMethod(int method) { merrow::glue::Store(this, m_tabThreadMethod, method); }
    tag_t GetTabThreadPoint() const { return m_tabThreadPoint; }
    void SetTabThreadPoint(tag_t point) { merrow::glue::StoreValue(this, m_tabThreadPoint, point); }
    double GetTabWidth() const { return m_tabWidth; }
    void SetTabWidth(double width) { merrow::glue::Store(this, m_tabWidth, width); }

protected:
    TabPointDataBuilder(int a, void* b) : CamBaseBuilder(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);

private:
#define TabPointDataBuilder_ATTRIBUTES(A)                                                                            \
    A(OM::Ref<PARAM>, paramObject, MERROW_ALLOWED("VORN::PARAM"))                                                    \
    A(int, tabMethod)                                                                                                \
    A(tag_t, startPoint)                                                                                             \
    A(tag_t, endPoint)                                                                                               \
    A(int, tabThreadMethod)                                                                                          \
    A(tag_t, tabThreadPoint)                                                                                         \
    A(double, tabWidth)
    MERROW_ATTRIBUTES(TabPointDataBuilder_ATTRIBUTES);
};

class MERROW_API TabPointDataBuilderFactory {
public:
    static TabPointDataBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
