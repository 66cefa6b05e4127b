#pragma once
#include "framework/CamBuilder_Glue.hpp"
#include "kelmora/builder.hpp"

#include <vector>

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int GougeCheckBuilderClassId;

// The user's gouge-check settings for a selection of operations and groups. A new builder starts from what the
// last commit of the process kept, the customer defaults the first time; nothing is written to the objects.
class MERROW_API GougeCheckBuilder : public merrow::glue::Forgets<JAX_BASE_BUILDER> {
    MERROW_OM_CLASS(GougeCheckBuilder);

public:
    // Keeps the four settings for the builders made after it; a limit of 0 or less is not kept.
    void Commit() const;
    // The four settings from the customer defaults; what the process keeps stays.
    void Reset();

    // The listed objects in order.
    std::vector<PARAM*> GetObjects() const;
    // An index outside the list raises the object manager's index error.
    PARAM* GetParamObject(int i) const;
    int GetParamObjectListLength() const { return m_paramList.size(); }
    bool GetCheckCollision() const { return m_checkCollision; }
    void SetCheckCollision(bool check) { merrow::glue::Store(this, m_checkCollision, check); }
    bool GetPauseOnFirstGouge() const { return m_pauseOnFirstGouge; }
    void SetPauseOnFirstGouge(bool pause) { merrow::glue::Store(this, m_pauseOnFirstGouge, pause); }
    bool GetStopLimitReached() const { return m_stopLimitReached; }
    void SetStopLimitReached(bool stop) { merrow::glue::Store(this, m_stopLimitReached, stop); }
    int GetMaxLimit() const { return m_maxLimit; }
    void SetMaxLimit(int limit) { merrow::glue::Store(this, m_maxLimit, limit); }

protected:
    GougeCheckBuilder(int a, void* b) : merrow::glue::Forgets<JAX_BASE_BUILDER>(a, b) {}
    // A missing list or a count of 0 or less raises 3775001.
    void InitCreate(PARAM** objects, int count);
    // Index equal to the length appends; beyond it raises.
    void SetParamObject(int i, PARAM* param);
    void SetParamObjectListLength(int length);

private:
#define GougeCheckBuilder_ATTRIBUTES(A)                                                                              \
    A(OM::RefVla<PARAM>, paramList, MERROW_ALLOWED("VORN::PARAM"))                                                   \
    A(bool, checkCollision)                                                                                          \
    A(bool, pauseOnFirstGouge)                                                                                       \
    A(bool, stopLimitReached)                                                                                        \
    A(int, maxLimit)
    MERROW_ATTRIBUTES(GougeCheckBuilder_ATTRIBUTES);
};

class MERROW_API GougeCheckBuilderFactory {
public:
    static GougeCheckBuilder* Create(PARAM** objects, int count);
};

} // namespace VORN::CamBuilder
