#pragma once
// The waves a mode's enemy manager started (natural and trigger waves alike), with the enemies each
// actually created, and the last target number the manager announced: what the pilot's report shows of
// a mode battle's waves.
#include <cstddef>
#include <vector>

namespace game {

class ModeWaveLog {
public:
    struct WaveRecord {
        int wave = 0;
        int normal = 0;
        int elite = 0;
        int created = 0;
    };

    virtual ~ModeWaveLog() = default;

    const std::vector<WaveRecord>& WaveRecords() const { return m_WaveRecords; }
    // The last number announced; 0 before any and for a manager that announces none.
    int LastAnnouncedTarget() const { return m_LastAnnounced; }

protected:
    // Starts the record of a wave and answers its place, for CountCreated.
    size_t RecordWave(int wave, int normal, int elite) {
        m_WaveRecords.push_back(WaveRecord{wave, normal, elite, 0});
        return m_WaveRecords.size() - 1;
    }
    void CountCreated(size_t record) {
        if (record < m_WaveRecords.size()) ++m_WaveRecords[record].created;
    }
    void ClearWaveLog() {
        m_WaveRecords.clear();
        m_LastAnnounced = 0;
    }

    int m_LastAnnounced = 0;

private:
    std::vector<WaveRecord> m_WaveRecords;
};

} // namespace game
