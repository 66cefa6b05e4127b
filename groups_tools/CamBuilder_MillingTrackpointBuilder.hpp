#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

#include <string>

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int MillingTrackpointBuilderClassId;

// The tracking points of a milling tool (item 1060): each a named point of the core with three reals and five
// integers, made and changed at once; the list's order and membership wait for CommitTo. Names are unique in the
// list and at most 32 bytes: a name taken becomes the first free "<base>_<n>", written back into the caller's buffer
// (room for 33 bytes).
class MERROW_API MillingTrackpointBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(MillingTrackpointBuilder);

public:
    virtual int GetTrackpointNumber() const { return m_pointTag.size(); }
    // False for a point not in the list or gone; the name into a buffer of 33 bytes; null outputs are passed over.
    virtual bool GetTrackpoint(tag_t tag, char* name, double* r1, double* r2, double* r3, int* i1, int* i2, int* i3,
                               int* i4, int* i5) const;
    // A new point at index (0 to the count; into an empty list at 0 whatever the index). False, and nothing made or
    // renamed, for another index; false when the core makes none.
    virtual bool Create(int index, char* name, double r1, double r2, double r3, int i1, int i2, int i3, int i4,
                        int i5);
    // Writes the point at once and queues the operations that use it for update.
    virtual bool Modify(int index, char* name, double r1, double r2, double r3, int i1, int i2, int i3, int i4, int i5,
                        bool* nameKept);
    // Takes the point out of the list; the point itself stays.
    virtual bool Delete(int index);
    virtual bool MoveUp(int index);
    virtual bool MoveDown(int index);
    // The count; above 0, arrays in list order that the caller frees with SM_free (each name and the name array
    // too; null ones are passed over), else null arrays.
    virtual int GetAllTrackpoints(char*** names, double** r1, double** r2, double** r3, int** i1, int** i2, int** i3,
                                  int** i4, int** i5);
    // Reads the list again, when the tool has one.
    virtual void InitData();

    char* ask_journal_class_name() override;
    // Writes the list when it applies and either it or the stored one is not empty; a point deleted from the
    // core is left out.
    void CommitToImpl() override;

    // An index outside the list raises the object manager's index error.
    tag_t GetPointTag(int index) const;
    // Index equal to the count appends; beyond it raises.
    void SetPointTag(int index, tag_t tag);
    int GetSelectedTrackpoint() const { return m_selectedTrackpoint; }
    void SetSelectedTrackpoint(int index) { merrow::glue::Store(this, m_selectedTrackpoint, index); }

protected:
    MillingTrackpointBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);
    int GetPointTagArrayLength() const { return m_pointTag.size(); }

private:
    virtual void SetArrayLength(int length);
    // Queues every operation whose data refers to the point for update.
    virtual void NotifyUsers(tag_t tag);
    // The first "<base>_<n>" from the name's own number on that IsNameUnique takes, into name.
    virtual char* GetUniqueName(char* name, int index, int mode);
    // Mode 1: no point has the name; mode 2: no point but the one at index has it.
    virtual int IsNameUnique(const char* name, int index, int mode) const;
    // The number after the last "_" (0 when none follows it), base the name before it; else 0 and the whole name.
    virtual int ParseName(char* name, char* base);
    const tag_t* GetPointTags() const { return static_cast<const tag_t*>(m_pointTag.data); }
    // The name to give a point: the caller's when IsNameUnique takes it, else a unique one, which goes back into
    // the caller's buffer too.
    std::string NameToGive(char* name, int index, int mode, bool* kept);

#define MillingTrackpointBuilder_ATTRIBUTES(A)                                                                       \
    A(OM::Vla<tag_t>, pointTag)                                                                                      \
    A(int, selectedTrackpoint)
    MERROW_ATTRIBUTES(MillingTrackpointBuilder_ATTRIBUTES);
};

class MERROW_API MillingTrackpointBuilderFactory {
public:
    static MillingTrackpointBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
