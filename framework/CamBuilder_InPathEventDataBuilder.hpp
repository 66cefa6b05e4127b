/*
 * Keeps the event's values as object-model attributes behind plain getters and setters. Setters
 * hand the object itself to the glue or OM helpers along with the new value, instead of assigning
 * the member directly. Values are stored without checks; validate_nothrow judges them on request,
 * and both destroy calls take the same path.
 */
#pragma once
#include "framework/CamBuilder_CamBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int InPathEventDataBuilderClassId;
// Only pointers and a reference wrapper name this type here, so the full header is left to the
// .cpp.
class UdeSet;

// One in-path event at a point of a wire-EDM boundary; its owner reads and writes the values.
class MERROW_API InPathEventDataBuilder : public CamBaseBuilder {
    MERROW_OM_CLASS(InPathEventDataBuilder);

public:
    char* ask_journal_class_name() override;
    void destroy() override { cascade_destroy(); }
    void cascade_destroy() override;
    // 3777470 without a method and a point, 3777471 without an event entity.
    int validate_nothrow() override;
    // Writes nothing: clears the skip flag only.
    void CommitToImpl() override;
    // Either pointer may be null, in which case that value is not written.
    virtual void GetData(int* pass, tag_t* point);

    double GetDistance() const { return m_distance; }
    void SetDistance(double distance) { merrow::glue::Store(this, m_distance, distance); }
    int GetPass() const { return m_pass; }
    void SetPass(int pass) { merrow::glue::Store(this, m_pass, pass); }
    int GetMethod() const { return m_method; }
    void SetMethod(int method) { merrow::glue::Store(this, m_method, method); }
    int GetStatus() const { return m_status; }
    void SetStatus(int status) { merrow::glue::Store(this, m_status, status); }
    tag_t GetPoint() const { return m_point; }
    void SetPoint(tag_t point) { merrow::glue::StoreValue(this, m_point, point); }
    // This tag is what validate_nothrow tests; it is separate from the UdeSet builder, and
    // InitCreate does not set it.
    tag_t GetUdeSet() const { return m_udeSet; }
    void SetUdeSet(tag_t entity) { merrow::glue::StoreValue(this, m_udeSet, entity); }
    PARAM* GetParamObject() const;
    void SetParamObject(PARAM* param);
    // Null once implement_destroy has cleared the reference.
    UdeSet* GetUdeSetBuilder() const;

protected:
    InPathEventDataBuilder(int a, void* b) : CamBaseBuilder(a, b) {}
    void InitCreate(PARAM* param);

private:
    void implement_destroy();

// One row per attribute: type, name, then the allowed class for object references. A row named
// point is used in the code as m_point, and reference rows are also addressed by id, as in
// m_paramObjectAttId, so renaming a row means changing those uses.
#define InPathEventDataBuilder_ATTRIBUTES(A)                                                                         \
    A(double, distance)                                                                                              \
    A(OM::Ref<PARAM>, paramObject, MERROW_ALLOWED("VORN::PARAM"))                                                    \
    A(merrow::glue::OwnedRef<UdeSet>, udeSetBuilder, MERROW_ALLOWED("VORN::CamBuilder::UdeSet"))                     \
    A(int, pass)                                                                                                     \
    A(int, method)                                                                                                   \
    A(tag_t, point)                                                                                                  \
    A(tag_t, udeSet)                                                                                                 \
    A(int, status)
    MERROW_ATTRIBUTES(InPathEventDataBuilder_ATTRIBUTES);
};

class MERROW_API InPathEventDataBuilderFactory {
public:
    static InPathEventDataBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
