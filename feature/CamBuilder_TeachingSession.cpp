/*
 * Switches the teaching state of the current CAM session on and off for the teaching builders and
 * saves or drops the engine's knowledge. A Creation guards the set-up: it fetches the engine,
 * switches teaching on and, unless kept, switches it off again when it goes out of scope. Teaching
 * that was kept is ended by End, with Save called before it if the knowledge is to last. The state
 * belongs to the session and not to a builder, so builders alive together share it.
 */
#include "feature/CamBuilder_TeachingSession.hpp"
#include "corvane/session.hpp"
#include "dostrel/error.hpp"
#include "framework/CamBuilder_Glue.hpp"
#include "hestor/fbm_engine.hpp"
#include "hestor/feature_recognizer.hpp"

#include <exception>

namespace VORN::CamBuilder::Teaching {

// Without a module root it returns before an engine is fetched or teaching is touched. With
// askFirst, a state that is already on is left alone and not marked as switched on here, so the
// destructor does not end what another began.
Creation::Creation(bool askFirst)
{
    try {
        CAM_module_root* root = PART_ask_cam_module_root();
        if (!root)
            return;
        Cam::FeatureRecognizer* recognizer = root->AskFeatureRecognizer(true);
        m_engine = recognizer ? recognizer->GetEngine() : nullptr;
        if (CAM_session* session = CAM_session_ask_current()) {
            CAM_teaching_state* state = session->ask_teaching_state();
            if (!askFirst || !state->is_on()) {
                // Has to stay the last step that can raise: a constructor that raises gets no
                // destructor call, so a failure after the switch would leave teaching on.
                state->switch_on();
                m_switchedOn = true;
            }
        }
    } catch (ERROR::Exception& e) {
        e.AddSourcePosition(MERROW_FILE, __LINE__);
        throw;
    }
}

Creation::~Creation()
{
    if (m_kept || !m_switchedOn)
        return;
    // An exception must not leave the destructor, least of all while another is unwinding, since
    // that would terminate the program.
    try {
        if (CAM_session* session = CAM_session_ask_current())
            session->ask_teaching_state()->switch_off();
    } catch (ERROR::Exception& e) {
        // The creation's own error is on its way; this one is only noted.
        ERROR_note(MERROW_FILE, __LINE__, "Ending the teaching failed with error %d: %s", e.Number(), e.Message().c_str());
    }
}

void End(VoskKvaroFbmEngine* engine, bool committed)
{
    try {
        CAM_session* session = CAM_session_ask_current();
        if (!session && MACH__checking_level > 0)
            ERROR_assertion_failed(MERROW_FILE, __LINE__, "%s", "session != NULL");
        if (session) {
            CAM_teaching_state* state = session->ask_teaching_state();
            // Asked first because the shared state may have been switched off already.
            if (state->is_on())
                state->switch_off();
        }
        // Loading the knowledge again is what drops the unsaved changes; after a commit, or with
        // nothing changed, the load is spared.
        if (!committed && engine && engine->hasUnsavedChanges())
            engine->loadKnowledge(true);
    } catch (ERROR::Exception& e) {
        // A destruction that stopped half way would leave the builder behind.
        e.AddSourcePosition(MERROW_FILE, __LINE__);
        ERROR_note(MERROW_FILE, __LINE__, "Ending the teaching failed with error %d: %s", e.Number(), e.Message().c_str());
    }
}

void Save(VoskKvaroFbmEngine* engine)
{
    if (!engine)
        return;
    try {
        engine->saveKnowledge();
    } catch (ERROR::Exception& e) {
        e.AddSourcePosition(MERROW_FILE, __LINE__);
        // The caller gets a copy of the type ERROR::Exception that includes the source position
        // just added.
        ERROR::Exception error = e;
        throw error;
    } catch (const std::exception& e) {
        // Other standard exceptions are reported as an internal error that carries their text, so
        // callers need not handle them separately.
        ERROR_internal(MERROW_FILE, __LINE__, "Saving the feature knowledge failed: %s", e.what());
    }
}

// With the checking level at 0 the assertion report is skipped and only the internal error is
// issued. The text goes through %s, so a percent sign in it is not read as a format.
void NotMade(const char* assertion)
{
    if (MACH__checking_level > 0)
        ERROR_assertion_failed(MERROW_FILE, __LINE__, "%s", assertion);
    ERROR_internal(MERROW_FILE, __LINE__, "%s", assertion);
}

} // namespace VORN::CamBuilder::Teaching
