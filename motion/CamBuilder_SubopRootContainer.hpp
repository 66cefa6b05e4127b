#pragma once
#include "corvane/subop.hpp"
#include "framework/CamBuilder_Glue.hpp"
#include "motion/CamBuilder_ISubopRootContainer.hpp"
#include "wendal/math.hpp"
#include "wendal/mtx4.hpp"

#include <vector>

class CUTTER;
class OPR;
class PATH_entity;

namespace VORN::CamBuilder {

extern MERROW_API int SubopRootContainerClassId;
class ISubopApi;

// The root of one operation's sub-operation tree: operation, path and tool, the sub-operation being edited, the
// clipboard and the sub-operations made while the tree is edited. Subclasses fill in the container.
class MERROW_API SubopRootContainer : public merrow::glue::Forgets<OM::TaggedObject>, public ISubopRootContainer, public Cam::ISubop {
    MERROW_OM_CLASS(SubopRootContainer);

public:
    char* ask_journal_class_name() override;

    // "" without an operation; else its name, cut to 32 bytes.
    virtual void GetName(char* out);
    virtual void Generate() {}
    // The node n steps after the first; null without nodes, for a negative n or where the chain ends.
    virtual Cam::ISubop* GetNthSubop(int n);
    virtual void GetSubopIndices(int count, Cam::ISubop** subops, int* indices);
    virtual void SetModified() {}
    virtual bool GetPosition(Cam::ISubop* subop, Math::Point3* point, Math::Vector3* vector);
    virtual bool GetToolOffset(Cam::ISubop* subop, Math::Vector3* vector);
    virtual bool GetToolTransform(Cam::ISubop* subop, MTX4_s* matrix);
    // The operation's types; none without an operation.
    virtual std::vector<int> GetAvailableSubopTypes();

    // Container defaults: no nodes.
    int GetSubopCount() override { return 0; }
    void SetSubopCount(int) override {}
    Cam::ISubop* GetFirstSubop() override { return nullptr; }
    void SetFirstSubop(Cam::ISubop*) override {}
    Cam::ISubop* GetLastSubop() override { return nullptr; }
    void SetLastSubop(Cam::ISubop*) override {}
    PATH_entity* GetPath() const override;
    CUTTER* GetCutter() const override;
    Cam::ISubop* CopySubop(Cam::ISubop*) override { return nullptr; }
    bool SupportRounding() override { return true; }

    // Through the ISubopApi when one is set, else this container's append and insert.
    int ApiAppend(Cam::ISubop* subop);
    int ApiInsert(Cam::ISubop* subop, Cam::ISubop* reference);

    OM::TaggedObject* GetRoot() const;
    void SetRoot(OM::TaggedObject* root);
    OPR* GetOperation() const;
    void SetOperation(OPR* operation);
    void SetPath(PATH_entity* path);
    void SetCutter(CUTTER* cutter);
    Cam::ISubop* GetCurrentSubop() const;
    void SetCurrentSubop(Cam::ISubop* subop);
    // Element i; the object manager's index errors outside the array (the setter appends at the length).
    Cam::ISubop* GetNthClipBoardItem(int index) const;
    void SetNthClipBoardItem(int index, Cam::ISubop* subop);
    int GetClipBoardCount() const { return m_clipBoard.size(); }
    void SetClipBoardCount(int count) { merrow::glue::SetLength(this, m_clipBoardAttId, count); }
    Cam::ISubop* GetNthCreatedSubops(int index) const;
    void SetNthCreatedSubops(int index, Cam::ISubop* subop);
    int GetCreatedSubopsCount() const { return m_createdSubops.size(); }
    void SetCreatedSubopsCount(int count) { merrow::glue::SetLength(this, m_createdSubopsAttId, count); }
    bool IsCutAction() const { return m_cutAction; }
    void SetCutAction(bool on) { merrow::glue::StoreValue(this, m_cutAction, on); }
    bool IsCopyAction() const { return m_copyAction; }
    void SetCopyAction(bool on) { merrow::glue::StoreValue(this, m_copyAction, on); }
    bool IsTipOffsetRotated() const { return m_tipOffsetRotated; }
    void SetTipOffsetRotated(bool on) { merrow::glue::StoreValue(this, m_tipOffsetRotated, on); }
    bool IsCheckTpChange() const { return m_checkTpChange; }
    void SetCheckTpChange(bool on) { merrow::glue::StoreValue(this, m_checkTpChange, on); }

protected:
    SubopRootContainer(int a, void* b) : merrow::glue::Forgets<OM::TaggedObject>(a, b) {}
    void InitCreate(OM::TaggedObject* root, OPR* operation, PATH_entity* path, CUTTER* cutter);

private:
    // The ISubopApi the host's navigator stores through the object manager; null by default.
    void* GetApi() const { return m_api; }
    void SetApi(void* api) { merrow::glue::Store(this, m_api, api); }
    static Cam::ISubop* AsSubop(OM::Object* object);

#define SubopRootContainer_ATTRIBUTES(A)                                                                             \
    A(OM::Ref<OM::TaggedObject>, root, MERROW_ALLOWED("VORN::OM::TaggedObject"))                                     \
    A(OM::Ref<PATH_entity>, path, MERROW_ALLOWED("VORN::PATH_entity"))                                               \
    A(OM::Ref<OPR>, oper, MERROW_ALLOWED("VORN::OPR"))                                                               \
    A(OM::Ref<CUTTER>, cutter, MERROW_ALLOWED("VORN::CUTTER"))                                                       \
    A(OM::Ref<OM::MethodicObject>, currentSubop, MERROW_ALLOWED("VORN::OM::MethodicObject"))                         \
    A(OM::RefVla<OM::MethodicObject>, clipBoard, MERROW_ALLOWED("VORN::OM::MethodicObject"))                         \
    A(OM::RefVla<OM::MethodicObject>, createdSubops, MERROW_ALLOWED("VORN::OM::MethodicObject"))                     \
    A(bool, cutAction)                                                                                               \
    A(bool, copyAction)                                                                                              \
    A(void*, api)                                                                                                    \
    A(bool, tipOffsetRotated)                                                                                        \
    A(bool, checkTpChange)
    MERROW_ATTRIBUTES(SubopRootContainer_ATTRIBUTES);
};

class MERROW_API SubopRootContainerFactory {
public:
    static SubopRootContainer* Create(OM::TaggedObject* root, OPR* operation, PATH_entity* path, CUTTER* cutter);
};

} // namespace VORN::CamBuilder
