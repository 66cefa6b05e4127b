#pragma once
// What feature and operation teaching share: the engine they edit, the session's teaching state around their
// life, the save at commit and the reload of unsaved teaching at their end.
class VoskKvaroFbmEngine;

namespace VORN::CamBuilder::Teaching {

// A teaching builder's creation. The engine of the module root's recognizer: null without a module root, a
// recognizer or an engine. With a module root the session's teaching state is switched on; askFirst: only when it
// is not on already. Errors get the source position and go on. A creation that ends without Keep() switches off
// the teaching state only when it switched it on itself: another builder may have switched it on.
class Creation {
public:
    explicit Creation(bool askFirst);
    ~Creation();
    Creation(const Creation&) = delete;
    Creation& operator=(const Creation&) = delete;
    VoskKvaroFbmEngine* Engine() const { return m_engine; }
    void Keep() { m_kept = true; }

private:
    VoskKvaroFbmEngine* m_engine = nullptr;
    bool m_switchedOn = false;
    bool m_kept = false;
};
// Switches the teaching state off when it is on; unless committed, reloads the knowledge when it has unsaved
// changes. An engine error is noted: the builder goes all the same.
void End(VoskKvaroFbmEngine* engine, bool committed);
// Saves the knowledge; nothing without an engine. A failure goes on as the host's error, with the source position.
void Save(VoskKvaroFbmEngine* engine);
// The engine handed out an object it should have made: reported as the assertion text, then raised.
[[noreturn]] void NotMade(const char* assertion);

} // namespace VORN::CamBuilder::Teaching
