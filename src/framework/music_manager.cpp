/*
 * Looks up sound files by id or name and hands them to the engine's audio, keeping one id for the
 * current music and a set of ids for sounds. Reading the table comes first: it fills the map from
 * id to name and the directory that the id forms put before a name. The play forms by id resolve
 * the name and end in the forms by name, which filter out silence. Volume, pause and resume then
 * work on the stored ids, while pausing or resuming everything goes straight to the engine.
 */
#include "framework/music_manager.h"

#include <utility>

#include "engine/audio/audio.h"

namespace Vantor {
namespace {

using engine::audio;

bool isSilence(const std::string& name) { return name.empty() || name == "*"; }

// With directory "snd", "a.mp3" becomes "snd/a.mp3"; with an empty directory the name is used as
// it is.
std::string pathOf(const std::string& name, const std::string& directory) {
  return directory.empty() ? name : directory + "/" + name;
}

}  // namespace

void Kesto_MusicManager::SXAWRD_initLsardndResData(const std::string& file, const std::string& directory) {
  // The table object doubles as the mark that this has run, so a later call changes neither the
  // names nor the directory.
  if (m_pResConfig) return;
  // Set before the rows are read, because preloading in the loop below puts it before each name.
  m_sResDirectory = directory;
  m_pResConfig = std::make_unique<Kesto_ConfigTable>();

  Kesto_Config config;
  const Kesto_ConfigFile* rows = config.SXAWRD_getLsardndConfigFile(file);
  if (!rows) return;
  for (const auto& [key, row] : rows->SXAWRD_getLsardndAllTables()) {
    const std::string name = row->SXAWRD_getLsardndString("res", "");
    m_pResConfig->SXAWRD_setLsardndString(row->SXAWRD_getLsardndString("id", ""), name);
    // The type tells music from sounds, but both are preloaded alike.
    if (row->SXAWRD_isLsardndHaveField("type")) SXAWRD_loadLsardndSound(name);
  }
}

std::string Kesto_MusicManager::SXAWRD_getLsardndMusicNameWithID(int id) const {
  return m_pResConfig ? m_pResConfig->SXAWRD_getLsardndString(id, "") : "";
}

void Kesto_MusicManager::SXAWRD_loadLsardndMusic(const std::string& name) { SXAWRD_loadLsardndSound(name); }

void Kesto_MusicManager::SXAWRD_loadLsardndMusic(int id) { SXAWRD_loadLsardndSound(id); }

// Silence is preloaded like any other name; only playing it does nothing.
void Kesto_MusicManager::SXAWRD_loadLsardndSound(const std::string& name) {
  audio().preload(pathOf(name, m_sResDirectory));
}

void Kesto_MusicManager::SXAWRD_loadLsardndSound(int id) {
  if (m_pResConfig && m_pResConfig->SXAWRD_isLsardndHaveField(id))
    SXAWRD_loadLsardndSound(SXAWRD_getLsardndMusicNameWithID(id));
}

int Kesto_MusicManager::SXAWRD_playLsardndMusic(int id, bool loop) {
  if (!m_pResConfig || !m_pResConfig->SXAWRD_isLsardndHaveField(id)) return 0;
  return SXAWRD_playLsardndMusic(SXAWRD_getLsardndMusicNameWithID(id), loop, m_sResDirectory);
}

int Kesto_MusicManager::SXAWRD_playLsardndMusic(const std::string& name, bool loop,
                                                const std::string& directory) {
  // Checked before the old music is stopped, so a silent name leaves the current music playing and
  // its id in place.
  if (isSilence(name)) return kNoAudio;
  SXAWRD_stopLsardndMusic();
  m_nMusicID = audio().play(pathOf(name, directory), loop, m_fMusicVolume);
  return m_nMusicID;
}

int Kesto_MusicManager::SXAWRD_playLsardndSound(int id, bool loop) {
  // A negative id is turned away before the lookup. An id without a name yields the empty string,
  // which counts as silence, so it answers -1 as well.
  if (id < 0) return kNoAudio;
  return SXAWRD_playLsardndSound(SXAWRD_getLsardndMusicNameWithID(id), loop, m_sResDirectory);
}

int Kesto_MusicManager::SXAWRD_playLsardndSound(int id, bool loop, const FinishCallback& finished) {
  const int audioId = SXAWRD_playLsardndSound(id, loop);
  // The callback needs the audio id, so it can only be attached once playing has begun. For
  // silence it is dropped and will not be called.
  if (audioId != kNoAudio) audio().setFinishCallback(audioId, finished);
  return audioId;
}

int Kesto_MusicManager::SXAWRD_playLsardndSound(const std::string& name, bool loop,
                                                const std::string& directory) {
  if (isSilence(name)) return kNoAudio;
  const int audioId = audio().play(pathOf(name, directory), loop, m_fSoundVolume);
  // Remembered so that the volume, pause, resume and stop methods for sounds can reach it.
  m_setSoundIDs.insert(audioId);
  return audioId;
}

void Kesto_MusicManager::SXAWRD_setLsardndMusicVolume(float volume) {
  if (volume >= 0) m_fMusicVolume = volume;
  // Applied after a negative argument too, which sets the old volume again.
  audio().setVolume(m_nMusicID, m_fMusicVolume);
}

void Kesto_MusicManager::SXAWRD_setLsardndSoundVolume(float volume) {
  if (volume >= 0) m_fSoundVolume = volume;
  for (const int audioId : m_setSoundIDs) audio().setVolume(audioId, m_fSoundVolume);
}

void Kesto_MusicManager::SXAWRD_pauseLsardndMusic() {
  // The flag is set to false and its old value tested in one step, so a second pause in a row does
  // not reach the engine.
  if (std::exchange(m_bIsMusicRunning, false)) audio().pause(m_nMusicID);
}

void Kesto_MusicManager::SXAWRD_resumeLsardndMusic() {
  if (std::exchange(m_bIsMusicRunning, true)) return;
  audio().resume(m_nMusicID);
  audio().setLoop(m_nMusicID, true);
}

void Kesto_MusicManager::SXAWRD_pauseLsardndSound() {
  if (!std::exchange(m_bIsSoundRunning, false)) return;
  for (const int audioId : m_setSoundIDs) audio().pause(audioId);
}

void Kesto_MusicManager::SXAWRD_resumeLsardndSound() {
  if (std::exchange(m_bIsSoundRunning, true)) return;
  for (const int audioId : m_setSoundIDs) audio().resume(audioId);
}

void Kesto_MusicManager::SXAWRD_pauseLsardndAll() { audio().pauseAll(); }

void Kesto_MusicManager::SXAWRD_resumeLsardndAll() { audio().resumeAll(); }

void Kesto_MusicManager::SXAWRD_stopLsardndMusic() { audio().stop(m_nMusicID); }

void Kesto_MusicManager::SXAWRD_stopLsardndSound(int audioId) { audio().stop(audioId); }

void Kesto_MusicManager::SXAWRD_stopLsardndAllSound() {
  for (const int audioId : m_setSoundIDs) audio().stop(audioId);
}

}  // namespace Vantor
