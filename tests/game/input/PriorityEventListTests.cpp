/*
 * Checks the order in which a PriorityEventList calls its listeners, and how a running call copes
 * with changes to the list. Listeners append their letter to a string passed along, so the string
 * spells the call order.
 */
#include "game/input/PriorityEventList.h"

#include <gmock/gmock.h>

namespace Marovane::InputManagement {
namespace {

using Callback = Delegate<bool(std::string&)>;

struct Listener : Trackable {
    explicit Listener(char letter) : letter(letter) {}

    bool Sign(std::string& order) {
        order += letter;
        return false;
    }

    Callback AsCallback() { return {this, &Listener::Sign}; }

    char letter;
};

std::string Order(const PriorityEventList<Callback>& list) {
    std::string order;
    // Sign returns false, so waiting for true walks the whole list.
    list.CallUntil(true, order);
    return order;
}

TEST(PriorityEventList, RunsByPriorityNewestFirstAndRemovesEveryEqualEntry) {
    Listener a('a'), b('b'), c('c');
    PriorityEventList<Callback> list;
    // A copy shares its entries with the source: c, added through copy at -1, runs first in list,
    // and removing b from list takes both its entries out of copy.
    PriorityEventList<Callback> copy = list;

    list.Add(a.AsCallback(), 0);
    list.Add(b.AsCallback(), 0);
    copy.Add(c.AsCallback(), -1);
    list.Add(b.AsCallback(), 5);
    EXPECT_EQ(Order(list), "cbab");

    list.Remove(b.AsCallback());
    EXPECT_EQ(Order(copy), "ca");
}

TEST(PriorityEventList, SurvivesWhatItsListenersDo) {
    Listener removed('r'), added('a'), last('z');
    auto destroyed = std::make_unique<Listener>('d');
    PriorityEventList<Callback> list;

    bool isNested = false;
    list.Add(
        [&](std::string& order) {
            // The nested call returns here at once and reaches a and z, giving "(az)". The outer
            // one then skips r (removed), d (destroyed) and a (added too late), and still goes on
            // to z after the throw.
            if (std::exchange(isNested, true))
                return false;
            list.Remove(removed.AsCallback());
            list.Add(added.AsCallback(), 1);
            destroyed.reset();
            order += "(" + Order(list) + ")";
            throw std::runtime_error("tripped");
        },
        0);
    list.Add(removed.AsCallback(), 2);
    list.Add(destroyed->AsCallback(), 3);
    list.Add(last.AsCallback(), 4);

    LogCapture log;
    EXPECT_EQ(Order(list), "(az)z");
    EXPECT_EQ(log.Take(LogLevel::Error, "tripped"), 1);
}

} // namespace
} // namespace Marovane::InputManagement
