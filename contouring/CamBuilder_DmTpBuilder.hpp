#pragma once
#include "contouring/CamBuilder_SCDriveMethodBuilder.hpp"

class DPMTP;
class PARAM;
struct CLSF_TP_t;
struct CLSF_t;
struct CMEM_pool_s;
struct RING_header_s;

namespace VORN::CamBuilder {

extern MERROW_API int DmTpBuilderClassId;

// The tool-path drive (code 50): the motions of a path of a CLSF drive the tool. The builder scans the chosen
// path for its feed rates, keeps the distinct ones as a selectable list and writes a point work file of the
// motions at the selected feeds for the drive data. Commit writes nothing: the file operations change the data.
class MERROW_API DmTpBuilder : public SCDriveMethodBuilder {
    MERROW_OM_CLASS(DmTpBuilder);

public:
    ~DmTpBuilder() override;
    char* ask_journal_class_name() override;
    int validate_nothrow() override;
    void CommitToImpl() override;
    // The pool is the original's: the copy makes its own and takes over what lives there.
    void post_copy() override;

    // Whether the feed is one of the selected ones (within 1e-10); an empty selection raises the index error.
    virtual bool IsSelectedItem(double feed);
    // The feed-rate scan of the chosen path; false when its records cannot be read.
    virtual bool GetMotionTypes();
    // Closes the drive data's open points file. Always 1.
    virtual int DeleteVfile();
    // The point work file of the selected motions; false without tool-path drive data or when it cannot be made.
    virtual bool GeneratePointFile();
    // 0, 3775747 for a file of type 100, 3775748 for one that fails the check or a name too long to hold.
    virtual int ValidateClsfFile(const char* name);
    // Reads the file as the current CLSF; false when it cannot (a name too long to hold included).
    virtual bool InitializeClsf(const char* name);
    // Chooses the path, scans it and writes the first point file; false for no such path.
    virtual bool UpdateToolPathData(const char* pathName);

    float GetMotionFeedrate(int index) const;
    void SetMotionFeedrate(int index, float feed);
    float GetOkFeed(int index) const;
    void SetOkFeed(int index, float feed);
    double GetSelectedFeed(int index) const;
    void SetSelectedFeed(int index, double feed);
    // The selected feeds, entry 0 their count.
    const double* GetSelectedFeedReference() const { return static_cast<const double*>(m_selectedFeed.data); }
    void SetMotionFeedrateLength(int length);
    void SetOkFeedLength(int length);
    void SetSelectedFeedLength(int length);
    CMEM_pool_s* GetMemoryPool() const { return m_memoryPool; }
    void SetMemoryPool(CMEM_pool_s* pool) { merrow::glue::Store(this, m_memoryPool, pool); }
    CLSF_t* GetCurrentClsf() const { return m_currentCLSF; }
    void SetCurrentClsf(CLSF_t* clsf) { merrow::glue::Store(this, m_currentCLSF, clsf); }
    RING_header_s* GetToolpathList() const { return m_toolpathList; }
    void SetToolpathList(RING_header_s* list) { merrow::glue::Store(this, m_toolpathList, list); }
    CLSF_TP_t* GetScopDptp() const { return m_scopDptp; }
    void SetScopDptp(CLSF_TP_t* path) { merrow::glue::Store(this, m_scopDptp, path); }
    // Per motion, its record position (two ints).
    int* GetMotionRecPtr() const { return m_motionRecPtr; }
    int GetNumMotion() const { return m_numMotion; }
    int GetNumMaxMotion() const { return m_numMaxMotion; }
    int GetNumOkFeed() const { return m_numOkFeed; }
    void SetNumOkFeed(int n) { merrow::glue::Store(this, m_numOkFeed, n); }
    int GetNumMaxOkFeed() const { return m_numMaxOkFeed; }
    void SetNumMaxOkFeed(int n) { merrow::glue::Store(this, m_numMaxOkFeed, n); }
    int GetSelPosition() const { return m_selectedItem; }
    void SetSelPosition(int position) { merrow::glue::Store(this, m_selectedItem, position); }

protected:
    DmTpBuilder(int a, void* b) : SCDriveMethodBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param, ParamBuilder* owner);

private:
    virtual void UpdateClsf();
    // The operation's tool-path drive data while its code is 50; else null.
    DPMTP* ToolPathData();
    // A record buffer for capacity motions in the pool, the positions so far copied over.
    void GrowRecordBuffer(int capacity);

#define DmTpBuilder_ATTRIBUTES(A)                                                                                    \
    A(CMEM_pool_s*, memoryPool)                                                                                      \
    A(CLSF_t*, currentCLSF)                                                                                          \
    A(RING_header_s*, toolpathList)                                                                                  \
    A(int, numMotion)                                                                                                \
    A(int, numMaxMotion)                                                                                             \
    A(OM::Vla<double>, motionFeedrate)                                                                               \
    A(int*, motionRecPtr)                                                                                            \
    A(int, numOkFeed)                                                                                                \
    A(int, numMaxOkFeed)                                                                                             \
    A(OM::Vla<double>, okFeed)                                                                                       \
    A(OM::Vla<double>, selectedFeed)                                                                                 \
    A(CLSF_TP_t*, scopDptp)                                                                                          \
    A(int, selectedItem)
    MERROW_ATTRIBUTES(DmTpBuilder_ATTRIBUTES);
#define DmTpBuilder_KEPT(K) K(owned, ownPool)
    MERROW_KEPT(DmTpBuilder_KEPT);

    // Not an attribute: the pool this builder made. An undo may take m_memoryPool back while the CLSF, the
    // paths and the record buffers the restored attributes name still live in it; it goes with the object.
    CMEM_pool_s* m_ownPool = nullptr;
};

class MERROW_API DmTpBuilderFactory {
public:
    static DmTpBuilder* Create(PARAM* param, ParamBuilder* owner);
};

} // namespace VORN::CamBuilder
