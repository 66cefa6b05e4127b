#pragma once
#include "motion/CamBuilder_MoveBuilder.hpp"

#include <functional>

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int ProbeMoveBuilderClassId;
class ProbeControlParametersBuilder;
class ProbeProtectedParametersBuilder;
class ProbeStockParametersBuilder;
class ProbeToleranceParametersBuilder;
class SmartVectorCompBuilder;

// The base of the calibration and inspection moves: the probe parameter groups a move owns, and the probe cycle
// event its first commit attaches to the move.
class MERROW_API ProbeMoveBuilder : public MoveBuilder {
    MERROW_OM_CLASS(ProbeMoveBuilder);

public:
    // The move's commit, then, for a move whose item 1600 is empty, a new event set with the "ProbeCycle" event
    // stored there. Without a PARAM raises 3775002.
    tag_t CommitImpl() override;
    // The move's validation, then a tag of the class's own items that names no object (580105).
    int validate_nothrow() override;

    // "" while unset.
    const char* GetName() const;
    void SetName(const char* name);
    tag_t GetProbeUdes() const { return m_probeUdes; }
    ProbeProtectedParametersBuilder* GetProbeProtectedParametersBuilder() const;
    ProbeControlParametersBuilder* GetProbeControlParametersBuilder() const;
    ProbeStockParametersBuilder* GetProbeStockParametersBuilder() const;
    ProbeToleranceParametersBuilder* GetProbeToleranceParametersBuilder() const;

    // The cylinder of a cylindrical face, its axis turned so that it never points up, from the end it then starts
    // at: a smart point there and a direction along it, written into the move data (items 6108 diameter, 7081
    // length, 6101 half the length for depth type 0 only, 7009 point, 6104 direction) and into the outputs. False,
    // with nothing made or written, when the core has no cylinder for the face.
    static bool DeriveCylinder(tag_t face, PARAM* data, int depthType, tag_t* point, tag_t* direction,
                               double* diameter, double* length);

protected:
    ProbeMoveBuilder(int a, void* b) : MoveBuilder(a, b) {}
    // The move's builder; for a manual move with data also the event set of its item 1600.
    void InitCreate(PARAM* move);

    // The tags a class writes as they stand into its move's items, by item; `asked` for one the commit also asks
    // the host about, which must name an object even where the item holds it.
    struct StoredTags {
        static constexpr int kMax = 3;
        int items[kMax] = {};
        tag_t tags[kMax] = {};
        bool asked[kMax] = {};
        int count = 0;
        void Add(int item, tag_t tag, bool isAsked = false)
        {
            items[count] = item;
            tags[count] = tag;
            asked[count] = isAsked;
            ++count;
        }
    };
    virtual StoredTags TagsToStore() { return {}; }
    // One of those tags that names no object, unless its item holds it already (an undo or a deletion may leave
    // one there, which goes back as it is): a commit refuses it before its first write, skip flag or not.
    int AskCommitRefusal(bool raise) override;

    // The commit of the calibration and inspection moves: validates unless told to skip, then refuses what it
    // would refuse halfway; without a move makes one
    // of the kind (in merrow customized when there are maps and parameters) and binds it, the groups it owns and the
    // smart vector item (to the new data); runs this class's commit; writes the class's own items into the data;
    // commits the groups it owns in the order protected, stock, tolerance, control. Answers the move's tag.
    tag_t CommitProbeMove(int kind, SmartVectorCompBuilder* vector, const std::function<void(PARAM*)>& writeItems);

    // The four groups on (move, operation), made and stored in the order protected, control, stock, tolerance.
    void CreateAllGroups(PARAM* move, PARAM* operation);

    void SetProbeUdes(tag_t udes) { merrow::glue::StoreValue(this, m_probeUdes, udes); }
    void SetProbeProtectedParametersBuilder(ProbeProtectedParametersBuilder* builder);
    void SetProbeControlParametersBuilder(ProbeControlParametersBuilder* builder);
    void SetProbeStockParametersBuilder(ProbeStockParametersBuilder* builder);
    void SetProbeToleranceParametersBuilder(ProbeToleranceParametersBuilder* builder);

private:
#define ProbeMoveBuilder_ATTRIBUTES(A)                                                                               \
    A(tag_t, probeUdes)                                                                                              \
    A(char*, cycleName)                                                                                              \
    A(merrow::glue::OwnedRef<ProbeProtectedParametersBuilder>, probeProtectedParametersBuilder,                      \
      MERROW_ALLOWED("VORN::CamBuilder::ProbeProtectedParametersBuilder"))                                           \
    A(merrow::glue::OwnedRef<ProbeControlParametersBuilder>, probeControlParametersBuilder,                          \
      MERROW_ALLOWED("VORN::CamBuilder::ProbeControlParametersBuilder"))                                             \
    A(merrow::glue::OwnedRef<ProbeStockParametersBuilder>, probeStockParametersBuilder,                              \
      MERROW_ALLOWED("VORN::CamBuilder::ProbeStockParametersBuilder"))                                               \
    A(merrow::glue::OwnedRef<ProbeToleranceParametersBuilder>, probeToleranceParametersBuilder,                      \
      MERROW_ALLOWED("VORN::CamBuilder::ProbeToleranceParametersBuilder"))
    MERROW_ATTRIBUTES(ProbeMoveBuilder_ATTRIBUTES);
};

class MERROW_API ProbeMoveBuilderFactory {
public:
    static ProbeMoveBuilder* Create(PARAM* move);
};

} // namespace VORN::CamBuilder
