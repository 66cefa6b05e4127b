/*
 * Holds the record that pairs one loop of a face with its ignored flag while the user edits it.
 * The face and loop tags identify the set, and the face and loop numbers serve only its label.
 * CustomLoops creates the sets from hole items, renumbers them as the geometry changes and copies
 * the ignored flag back into the hole items.
 */
#pragma once
#include "dostrel/ustring.hpp"
#include "framework/CamBuilder_Glue.hpp"
#include "kelmora/builder.hpp"

namespace VORN::CamBuilder {

// CustomLoops tests list elements against this id before casting them to CustomLoopSet.
extern MERROW_API int CustomLoopSetClassId;

// One inner loop of a selected face, which the CAM core ignores or not, with its label for the dialog.
class MERROW_API CustomLoopSet : public merrow::glue::Forgets<JAX_BASE_BUILDER> {
    MERROW_OM_CLASS(CustomLoopSet);

public:
    char* ask_journal_class_name() override;

    // "Face <face number>, Loop <loop number>".
    virtual UString GetInformation();
    // The numbers depend on the position in the list and are assigned again when CustomLoops
    // updates it, so they must not be used to identify a loop.
    virtual void SetInformation(int faceNumber, int loopNumber);
    // The tag is stored as an int and cast back here, so a value above the int range comes back
    // unchanged although the attribute itself is negative.
    virtual unsigned int GetLoopTag() { return static_cast<unsigned int>(m_loop); }
    virtual void SetLoopTag(unsigned int loop);
    virtual unsigned int GetSurfEdgeTag() { return static_cast<unsigned int>(m_surfEdge); }
    virtual void SetSurfEdgeTag(unsigned int surfEdge);

    unsigned int GetFaceTag() const { return m_face.tag(); }
    // The face must be live (or 0).
    void SetFaceTag(unsigned int face) { OM::SetReferencedObject(this, m_faceAttId, face); }
    bool IsIgnored() const { return m_ignoredStatus; }
    // CustomLoops writes this back to the hole item as 1 or 0.
    void SetIgnored(bool ignored) { merrow::glue::Store(this, m_ignoredStatus, ignored); }

protected:
    CustomLoopSet(int a, void* b) : merrow::glue::Forgets<JAX_BASE_BUILDER>(a, b) {}
    void InitCreate(PART_part* part, unsigned int face, unsigned int loop, bool ignored);

private:
    int GetFaceNumber() const { return m_faceNumber; }
    void SetFaceNumber(int number) { merrow::glue::Store(this, m_faceNumber, number); }
    int GetLoopNumber() const { return m_loopNumber; }
    void SetLoopNumber(int number) { merrow::glue::Store(this, m_loopNumber, number); }

// Only the face is an object reference. The loop and surfEdge tags are kept as plain ints.
#define CustomLoopSet_ATTRIBUTES(A)                                                                                   \
    A(OM::Ref<OM::Object>, face)                                                                                      \
    A(int, loop)                                                                                                      \
    A(int, surfEdge)                                                                                                  \
    A(int, faceNumber)                                                                                                \
    A(int, loopNumber)                                                                                                \
    A(bool, ignoredStatus)
    MERROW_ATTRIBUTES(CustomLoopSet_ATTRIBUTES);
};

class MERROW_API CustomLoopSetFactory {
public:
    // The surf edge and the label numbers are not arguments; the caller sets them on the new
    // object, as CustomLoops does.
    static CustomLoopSet* Create(PART_part* part, unsigned int face, unsigned int loop, bool ignored);
};

} // namespace VORN::CamBuilder
