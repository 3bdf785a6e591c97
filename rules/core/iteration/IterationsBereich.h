#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "rules/core/identifiers/IdentifierTemplate.h"
#include "rules/core/iteration/IterationState.h"

namespace olvernrules_48_0 {

class FeldWerteSpeicher;
class IndexEbenen;

/// The index tuples between a start and an end tuple, both included; layer 0 is the Usb number.
/// The first layer that starts with `INDEX_SCHLUESSELITERATION`, the marker layer, runs over keys instead of numbers.
/// Everything handed in by pointer is borrowed. A layer position beyond the layers throws `std::out_of_range`.
class IterationsBereich {
public:
    /// Walks the tuples like an odometer, the last layer fastest. The range must stay where it is meanwhile.
    class Iterator {
    public:
        explicit Iterator(const IterationsBereich& bereich);
        /// Goes on in `kopie`, a copy of the range that `other` walks.
        Iterator(Iterator other, const IterationsBereich& kopie);

        bool hasNext() const { return hatNaechsten_; }
        /// Throws `std::runtime_error` at the end.
        IterationState next();

    private:
        bool weiter(std::size_t ebene, bool frisch);
        bool zaehleWeiter(std::size_t ebene, bool frisch);
        bool naechsterSchluessel(std::size_t ebene, bool frisch);
        bool kommtVor(std::size_t ebene) const;

        const IterationsBereich* bereich_;
        bool hatNaechsten_ = false;
        std::vector<std::string> schluessel_;
        std::vector<int> aktuell_;
        std::string aktuellerSchluessel_;
    };

    /// All constructors throw `std::invalid_argument` when the tuples differ in size.
    IterationsBereich(std::vector<int> von, std::vector<int> bis);
    /// Skips tuples that do not occur in the data, whatever their index on level `ebene` (-1: no such level).
    IterationsBereich(std::vector<int> von, std::vector<int> bis, IndexEbenen* indexEbenen, int ebene);
    /// The marker layer runs over the keys that the store holds for those groups.
    IterationsBereich(std::vector<int> von, std::vector<int> bis, IndexEbenen* indexEbenen,
                      std::vector<std::string> schluesselGruppen, const FeldWerteSpeicher* speicher);
    IterationsBereich(std::vector<int> von, std::vector<int> bis, std::vector<std::string> schluesselGruppen,
                      const FeldWerteSpeicher* speicher);
    /// The filter sees every tuple as a state within `umgebenderZustand`.
    IterationsBereich(std::vector<int> von, std::vector<int> bis, const IIterationsFilter* filter,
                      const IterationState* umgebenderZustand);

    Iterator iterator() const& { return Iterator(*this); }
    Iterator iterator() const&& = delete;
    /// The first state; for an empty range the start tuple, with 1 on the marker layer.
    IterationState naechsterOderStart() const;

    /// The product of the layer sizes, held within the range of `int`.
    int anzahl() const;
    std::size_t getAnzahlEbenen() const { return von_.size(); }
    const std::vector<int>& getVon() const { return von_; }
    const std::vector<int>& getBis() const { return bis_; }
    int getEbene() const { return ebene_; }
    bool hatMarker() const { return markerPosition_ >= 0; }
    /// Whether the layers that are not empty span more than 100 tuples.
    bool istGross() const;

    void nutzeIndexEbenenWennGross(IndexEbenen* indexEbenen);
    void setStart(std::size_t ebene, int wert) { von_.at(ebene) = wert; }
    void setEnde(std::size_t ebene, int wert) { bis_.at(ebene) = wert; }
    /// Lowers the end of a layer that spans several values, though not below its start. Answers whether it did.
    bool begrenzeEnde(std::size_t ebene, int wert);
    /// Narrows a layer to one value; false when that lies outside. `INDEX_BELIEBIG` succeeds and changes nothing.
    bool fixiereEbene(std::size_t ebene, int wert);
    /// Narrows the layers below the Usb number in turn, up to the first that fails.
    bool fixiereEbenen(const std::vector<int>& indizes);
    /// When not empty, the one key of the marker layer.
    void setFesterSchluessel(std::string schluessel) { festerSchluessel_ = std::move(schluessel); }

private:
    std::vector<std::string> ladeSchluessel(const std::vector<int>& tupel) const;

    std::vector<int> von_;
    std::vector<int> bis_;
    int ebene_ = -1;
    int markerPosition_;
    std::vector<std::string> schluesselGruppen_;
    const FeldWerteSpeicher* speicher_ = nullptr;
    IndexEbenen* indexEbenen_ = nullptr;
    std::string festerSchluessel_;
    const IIterationsFilter* filter_ = nullptr;
    const IterationState* umgebenderZustand_ = nullptr;
};

/// Throws `std::invalid_argument` when the sizes differ.
EbenenSpezifikation startEndIndicesToLayerSpecs(const std::vector<int>& start, const std::vector<int>& ende);
std::pair<std::vector<int>, std::vector<int>> layerSpecsToStartEndIndices(const EbenenSpezifikation& ebenen);
/// Fixes every layer that starts with `INDEX_AUS_ZUSTAND` to the value at its position.
/// Throws `std::invalid_argument` when there is none.
EbenenSpezifikation resolveLayerSpecs(EbenenSpezifikation ebenen, const std::vector<int>& werte);

// The ranges below take the state's name as their fixed key. With a filter, the state must outlive the range.

IterationsBereich erzeugeIterationsBereich(const EbenenSpezifikation& ebenen, const IIterationsFilter* filter,
                                           const IterationState* umgebenderZustand);
IterationsBereich erzeugeIterationsBereich(const IdentifierTemplate& vorlage, const IterationState& zustand);
IterationsBereich erzeugeIterationsBereich(const RtInternalIdentifier& id, const IterationState& zustand);

}  // namespace olvernrules_48_0
