#pragma once
#include "dostrel/ustring.hpp"
#include "framework/CamBuilder_InheritableFeedBuilder.hpp"
#include "framework/CamBuilder_ParamBuilder.hpp"
#include "motion/CamBuilder_ManualMoveCommon.hpp"

#include <vector>

class OPR;
class PARAM;
class UICOMPJA_list;
namespace Cam {
class CustomParameter;
class CustomParameterData;
class CustomParameterMaps;
class INCMove;
class ManualMove;
} // namespace Cam

// Motion type of a manual move, 1 to 9.
enum JA_CAM_MOVE_BUILDER_motion : int {};
// Feed type of a manual move: 0 the operation's feed, 1 a feed of its own.
enum JA_CAM_MOVE_BUILDER_feed : int {};

namespace VORN::CamBuilder {

extern MERROW_API int MoveBuilderClassId;

class UdeParameter;

// The base of every manual-move builder: motion and feed, the protected flag and the custom parameters that a
// customized operation attaches to a move kind.
class MERROW_API MoveBuilder : public ParamBuilder {
    MERROW_OM_CLASS(MoveBuilder);

public:
    // The preview processor of the move; none here.
    virtual Cam::INCMove* InitProcessor() const { return nullptr; }
    virtual JA_CAM_MOVE_BUILDER_motion GetMotionType();
    // 2 to 9 are kept, anything else becomes 1.
    virtual void SetMotionType(JA_CAM_MOVE_BUILDER_motion type);
    virtual JA_CAM_MOVE_BUILDER_feed GetFeedType();
    virtual void SetFeedType(JA_CAM_MOVE_BUILDER_feed type);
#if !MERROW_OLDER_BUILD
    // Writes every parameter into its entry and hands the entries to the move data.
    virtual void CommitParameters();
    virtual void GetCustomItems(std::vector<int>& items) { (void)items; }
    // One customization item per entry that has a parameter, in entry order.
    virtual void GetCustomParameterItems(std::vector<int>& items);
#endif

    char* ask_journal_class_name() override;
#if MERROW_OLDER_BUILD
    // What the cycle event would refuse; 3775902 for a stored motion type outside 1 to 9: one the builder never read
    // or set.
    int validate_nothrow() override;
#else
    // What the cycle event would refuse.
    int validate_nothrow() override { return ParamBuilder::validate_nothrow(); }
#endif
    // Without a PARAM raises 3775002.
    tag_t CommitImpl() override;
    void cascade_destroy() override;
#if !MERROW_OLDER_BUILD
    // The entries and the parameters made of them are the original's: a copy takes its own, values as they stand.
    void post_copy() override;
#endif

    double GetFeedRate() const { return m_feedRate; }
    void SetFeedRate(double rate) { merrow::glue::StoreValue(this, m_feedRate, rate); }
    JA_CAM_TYPEDEFS_feed_rate_unit GetFeedUnit() { return m_feedUnit; }
    void SetFeedUnit(JA_CAM_TYPEDEFS_feed_rate_unit unit) { merrow::glue::StoreValue(this, m_feedUnit, unit); }
    bool GetProtectedMove() const { return m_protectedMove; }
    void SetProtectedMove(bool on) { merrow::glue::StoreValue(this, m_protectedMove, on); }

#if !MERROW_OLDER_BUILD
    // Custom parameters by index, 0 to GetNumParameters() - 1; another index raises the object manager's
    // index error. A typed accessor of another type reads 0, false or "" and sets nothing.
    int GetNumParameters();
    const char* GetParameterName(int index);
    UString GetParameterLabel(int index) const;
    bool IsParameterOptional(int index);
    bool IsParameterActive(int index);
    void SetParameterActive(int index, bool active);
    char GetParameterType(int index) const;
    int GetIntegerValue(int index);
    void SetIntegerValue(int index, int value);
    double GetDoubleValue(int index);
    void SetDoubleValue(int index, double value);
    bool GetBooleanValue(int index);
    void SetBooleanValue(int index, bool value);
    UString GetStringValue(int index) const;
    void SetStringValue(int index, UString value);
    int GetNumOptions(int index);
    UString GetOptions(int index, int option) const;
    tag_t GetTagValue(int index);
    void SetTagValue(int index, tag_t value);
    // The first parameter of that name; raises 3775001 when none has it.
    UdeParameter* GetParameter(const char* name);
    // Makes the parameter list again from the entries.
    void UpdateParameters(PARAM* operation);
#endif

protected:
    MoveBuilder(int a, void* b) : ParamBuilder(a, b) {}
    void InitCreate(PARAM* move);

    OPR* GetOperation() const;
    void SetOperation(OPR* operation);
    // Whether the move goes with the builder: one it made that no commit of its own kept. A copy edits the same
    // move, which goes with the last of them; a commit by any of them keeps it.
    bool GetBuilderCanDestroyParamObject() const { return m_builderCanDestroyParamObject; }
    void SetBuilderCanDestroyParamObject(bool on);
    // A concrete move's commit for a builder without a PARAM: the move of its kind, made in the work part and bound.
    // A customizable kind takes the operation's parameter maps when it has custom parameters (the older release's
    // moves have none). Null when the builder has its move, or the core made none.
    Cam::ManualMove* MakeMoveIfNone(int kind, bool customizable);
#if !MERROW_OLDER_BUILD
    ~MoveBuilder() override;
    void InitCreateWithCustomization(PARAM* move, PARAM* operation, int kind);
    Cam::CustomParameterMaps* GetParameterMaps() const;
    Cam::CustomParameter* GetCustomParametersElement(int index) const;
    void SetCustomParametersElement(int index, Cam::CustomParameter* parameter);
    int GetCustomParametersLength() const { return m_customParameters.size(); }
    void SetCustomParametersLength(int length) { merrow::glue::SetLength(this, m_customParametersAttId, length); }
#endif

private:
    void implement_destroy();
#if MERROW_OLDER_BUILD
    // The older release's moves carry no custom parameters.
#define MoveBuilder_ATTRIBUTES(A)                                                                                    \
    A(JA_CAM_MOVE_BUILDER_motion, motionType)                                                                        \
    A(JA_CAM_MOVE_BUILDER_feed, feedType)                                                                            \
    A(double, feedRate)                                                                                              \
    A(JA_CAM_TYPEDEFS_feed_rate_unit, feedUnit)                                                                      \
    A(bool, protectedMove)                                                                                           \
    A(bool, builderCanDestroyParamObject)                                                                            \
    A(OM::Ref<OPR>, operation, MERROW_ALLOWED("VORN::OPR"))
    MERROW_ATTRIBUTES(MoveBuilder_ATTRIBUTES);
#else
    void InitializeParameters(PARAM* operation, int kind);
    UICOMPJA_list* GetParameters() const;
    void SetParameters(UICOMPJA_list* list);
    void SetParameterMaps(Cam::CustomParameterMaps* maps);
    Cam::CustomParameterData** GetParametersData() const { return m_parameterData; }
    void SetParametersData(Cam::CustomParameterData** data) { merrow::glue::Store(this, m_parameterData, data); }
    void SetNumParameters(int count) { merrow::glue::StoreValue(this, m_numParams, count); }
    // The parameter at the index; the object manager's index error outside the list.
    UdeParameter* Parameter(int index) const;
    // The position of the entry parameter `index` came from; -1 for none.
    int EntryOf(int index) const;
    // The builder's own copies of the entries: made once, freed with the object.
    void TakeCopies(Cam::CustomParameterData* const* entries, int count);
    void FreeCopies();

#define MoveBuilder_ATTRIBUTES(A)                                                                                    \
    A(JA_CAM_MOVE_BUILDER_motion, motionType)                                                                        \
    A(JA_CAM_MOVE_BUILDER_feed, feedType)                                                                            \
    A(double, feedRate)                                                                                              \
    A(JA_CAM_TYPEDEFS_feed_rate_unit, feedUnit)                                                                      \
    A(bool, protectedMove)                                                                                           \
    A(bool, builderCanDestroyParamObject)                                                                            \
    A(OM::Ref<OPR>, operation, MERROW_ALLOWED("VORN::OPR"))                                                          \
    A(OM::Ref<UICOMPJA_list>, parameters, MERROW_ALLOWED("VORN::UICOMPJA_list"))                                     \
    A(OM::Ref<Cam::CustomParameterMaps>, parameterMaps, MERROW_ALLOWED("VORN::Cam::CustomParameterMaps"))            \
    A(OM::RefVla<Cam::CustomParameter>, customParameters, MERROW_ALLOWED("VORN::Cam::CustomParameter"))              \
    A(int, numParams)                                                                                                \
    A(Cam::CustomParameterData**, parameterData)
    MERROW_ATTRIBUTES(MoveBuilder_ATTRIBUTES);
#define MoveBuilder_KEPT(K) K(owned, copies) K(owned, copyCount)
    MERROW_KEPT(MoveBuilder_KEPT);

    // Not an attribute: the array m_parameterData points to while set, freed with the object (an undo may bring
    // the builder back after its destruction cleared m_parameterData).
    Cam::CustomParameterData** m_copies = nullptr;
    int m_copyCount = 0;
#endif
};

#if !MERROW_OLDER_BUILD
// Move builders for an operation and a move kind, made by the automation layer's move collection.
class MERROW_API MoveBuilderFactory {
public:
    virtual ~MoveBuilderFactory() = default;
    // Kinds 810, 821 and 822 only; null for the others and for a null operation.
    static MoveBuilder* MakeManualMoveBuilder(const OPR* operation, int kind);
    // A move whose data is customized, of the kind its item 6100 holds; null otherwise.
    static MoveBuilder* MakeManualMoveBuilder(const OPR* operation, const Cam::ManualMove* move);

private:
    static MoveBuilder* CreateMoveBuilder(const OPR* operation, const Cam::ManualMove* move, int kind);
};
#endif

} // namespace VORN::CamBuilder
