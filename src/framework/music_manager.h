#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "core/config.h"
#include "core/singleton.h"

namespace Vantor {

// Plays one piece of music and any number of sounds, by name or by their id in the sound table.
// Playing answers the engine's audio id, or -1 when nothing was played; a name that is empty or
// "*" stands for silence.
class Kesto_MusicManager : public Kesto_Singleton<Kesto_MusicManager> {
 public:
  using FinishCallback = std::function<void(int audioId, const std::string& path)>;

  static inline const std::string m_sDefaultString;

  // Reads the sound table (columns "id", "res" and, to preload, "type"), once. `directory` goes
  // before the names in it.
  void SXAWRD_initLsardndResData(const std::string& file, const std::string& directory = m_sDefaultString);
  // Names by id; null until the table is read.
  const Kesto_ConfigTable* SXAWRD_getLsardndResConfig() const { return m_pResConfig.get(); }
  std::string SXAWRD_getLsardndMusicNameWithID(int id) const;

  void SXAWRD_loadLsardndMusic(const std::string& name);
  void SXAWRD_loadLsardndMusic(int id);
  void SXAWRD_loadLsardndSound(const std::string& name);
  void SXAWRD_loadLsardndSound(int id);

  // Music replaces the music before it. An unknown id answers 0.
  int SXAWRD_playLsardndMusic(int id, bool loop = true);
  int SXAWRD_playLsardndMusic(const std::string& name, bool loop = true,
                              const std::string& directory = m_sDefaultString);
  int SXAWRD_playLsardndSound(int id, bool loop = false);
  int SXAWRD_playLsardndSound(int id, bool loop, const FinishCallback& finished);
  int SXAWRD_playLsardndSound(const std::string& name, bool loop = false,
                              const std::string& directory = m_sDefaultString);

  // One-argument forms for call-back actions: music loops, sounds do not.
  int SXAWRD_playLsardndMusicActionWithID(int id) { return SXAWRD_playLsardndMusic(id); }
  int SXAWRD_playLsardndMusicActionWithName(const std::string& name) { return SXAWRD_playLsardndMusic(name); }
  int SXAWRD_playLsardndSoundActionWithID(int id) { return SXAWRD_playLsardndSound(id); }
  int SXAWRD_playLsardndSoundActionWithName(const std::string& name) { return SXAWRD_playLsardndSound(name); }

  // Volumes run from 0 to 1 and also reach what is playing; a negative one keeps the old value.
  void SXAWRD_setLsardndMusicVolume(float volume);
  void SXAWRD_setLsardndSoundVolume(float volume);
  float SXAWRD_getLsardndMusicVolume() const { return m_fMusicVolume; }
  float SXAWRD_getLsardndSoundVolume() const { return m_fSoundVolume; }

  // Pausing holds what is playing; it does not keep anything new from starting.
  void SXAWRD_pauseLsardndMusic();
  void SXAWRD_resumeLsardndMusic();
  void SXAWRD_pauseLsardndSound();
  void SXAWRD_resumeLsardndSound();
  void SXAWRD_pauseLsardndAll();
  void SXAWRD_resumeLsardndAll();
  void SXAWRD_enterLsardndBackground() { SXAWRD_pauseLsardndAll(); }
  void SXAWRD_enterLsardndForeground() { SXAWRD_resumeLsardndAll(); }

  void SXAWRD_stopLsardndMusic();
  void SXAWRD_stopLsardndSound(int audioId);
  void SXAWRD_stopLsardndAllSound();

 private:
  static constexpr int kNoAudio = -1;

  std::unique_ptr<Kesto_ConfigTable> m_pResConfig;
  std::string m_sResDirectory;
  float m_fMusicVolume = 1;
  float m_fSoundVolume = 1;
  bool m_bIsMusicRunning = true;
  bool m_bIsSoundRunning = true;
  int m_nMusicID = kNoAudio;
  std::set<int> m_setSoundIDs;
};

}  // namespace Vantor
