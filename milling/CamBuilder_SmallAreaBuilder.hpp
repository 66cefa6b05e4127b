#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

class InheritableToolDepBuilder;
extern MERROW_API int SmallAreaBuilderClassId;

enum JA_SMALL_AREA_AVOIDANCE_status_types : int {
    JA_SMALL_AREA_AVOIDANCE_status_types_off = 0,
    JA_SMALL_AREA_AVOIDANCE_status_types_on = 1,
};

// Avoidance of small areas: whether it is on (item 5768) and the area size (item 5769), which starts at
// 200 % of the tool where the operation has none. Committing a size that only started so does not mark
// the operation as needing an update: one flag for the process says whether a commit may.
class MERROW_API SmallAreaBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(SmallAreaBuilder);

public:
    int validate_nothrow() override;
    void CommitToImpl() override;
    char* ask_journal_class_name() override;

    virtual JA_SMALL_AREA_AVOIDANCE_status_types GetSmallAreaStatus() const;
    // Anything but on is off; lets commits mark the operation again.
    virtual void SetSmallAreaStatus(JA_SMALL_AREA_AVOIDANCE_status_types status);

    InheritableToolDepBuilder* GetAreaSize() const;
    void SetAreaSize(InheritableToolDepBuilder* builder);

    // For tests: the process's flag back to its start (commits may mark the operation).
    static void ResetNeedUpdateFlag();

protected:
    SmallAreaBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);

private:
#define SmallAreaBuilder_ATTRIBUTES(A)                                                                               \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, areaSize,                                                   \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(int, smallAreaStatus)
    MERROW_ATTRIBUTES(SmallAreaBuilder_ATTRIBUTES);
};

class MERROW_API SmallAreaBuilderFactory {
public:
    static SmallAreaBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
