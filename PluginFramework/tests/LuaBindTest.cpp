/*
 * Tests the binding of C++ classes, functions and enumerations to Lua with a small class
 * hierarchy. A binder registers everything on the engine's state during Initialize; scripts then
 * get references to objects that stay in the test's Farm, call them, and leave results in globals
 * that the test reads back. Calls that cannot be carried out must come back as Lua errors with
 * script name and line. The last tests cover the lifetime of callables, the order of registration
 * and how registration mistakes are reported. Farm has to outlive the engine, because callables
 * kept in the state point into it.
 */
#include "PluginFramework/LuaBind.h"
#include "PluginFramework/ZoltScriptEngine.h"
#include "PluginFramework/ZoltpLuaBinder.h"

#include "ScriptTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The value 3 differs from the position 1, so a test can tell that the value itself is passed on.
enum class Shape { kRound = 0, kLong = 3 };

// A small hierarchy like the project's models: a polymorphic base, a kind
// derived from it, and a class with a second base in front, so that reaching
// the base moves the pointer.
class CAnimal {
public:
    explicit CAnimal(std::string name, uint32_t legs) : m_name(std::move(name)), m_legs(legs) {}
    virtual ~CAnimal() = default;
    const std::string& name() const { return m_name; }
    void set_name(const std::string& name) { m_name = name; }
    uint32_t legs() const { return m_legs; }
    virtual Shape shape() const { return Shape::kRound; }

private:
    std::string m_name;
    uint32_t m_legs;
};

// Sets four legs itself and overrides shape(), so a script's call through the CAnimal method shows
// whether the virtual call reaches the dog.
class CDog : public CAnimal {
public:
    CDog(std::string name, uint16_t barks) : CAnimal(std::move(name), 4), m_barks(barks) {}
    uint16_t barks() const { return m_barks; }
    Shape shape() const override { return Shape::kLong; }
    std::string bark_text(bool loud) const { return loud ? "WOOF" : "woof"; }
    // A public field, bound like a method: a script reads it as dog:trained().
    bool trained = false;

private:
    uint16_t m_barks;
};

// Its value of -7 makes a read through a wrongly adjusted pointer stand out.
class CTagged {
public:
    virtual ~CTagged() = default;
    int64_t tag() const { return m_tag; }
    int64_t m_tag = -7;
};

// With CTagged in front, the CDog part starts at another address than the puppy itself, so every
// conversion to CDog or CAnimal must adjust the pointer.
class CPuppy : public CTagged, public CDog {
public:
    explicit CPuppy(std::string name) : CDog(std::move(name), 1) {}
    int age() const { return 1; }
};

// Unrelated to CAnimal, for checks that an object of a foreign class is refused.
class CRock {
public:
    const char* kind() const { return "granite"; }
};

// Not registered by the binders here, so returning one to a script has to be an error.
class CUnbound {};

// What the binder hands out: the test's own objects.
struct Farm {
    // Held by pointer so that a dog keeps its address when the vector grows; scripts may still
    // hold references to it.
    std::vector<std::unique_ptr<CDog>> dogs;
    CPuppy puppy{"Pip"};
    CRock rock;
    CUnbound unbound;
    int destroyed = 0;
};

// Counts its own destruction: the state keeps the callables it was given.
struct DestroyCounter {
    // Null in an object that was moved from, which then no longer counts.
    int* count;
    std::string label;
    DestroyCounter(int* c, std::string l) : count(c), label(std::move(l)) {}
    // A copy shares the counter and is counted when destroyed, so an unwanted copy shows up as a
    // higher number.
    DestroyCounter(const DestroyCounter&) = default;
    // Clears the source, so that moving the callable into the state leaves exactly one object that
    // counts.
    DestroyCounter(DestroyCounter&& other) noexcept : count(other.count), label(std::move(other.label)) {
        other.count = nullptr;
    }
    ~DestroyCounter() {
        if (count)
            ++*count;
    }
};

// Compares addresses after both arguments were converted to CAnimal. The reference refuses nil,
// while the pointer accepts it as null.
bool IsSame(const CAnimal& a, const CAnimal* b) {
    return &a == b;
}

void Rename(CAnimal& animal, const std::string& name) {
    animal.set_name(name);
}

double Half(double value) {
    return value / 2;
}

// The narrowing happens when the script's number is converted to the parameter, not in this body.
int8_t Narrow(int8_t value) {
    return value;
}

class CFarmBinder : public CZoltpLuaBinder {
public:
    explicit CFarmBinder(Farm& farm) : m_farm(farm) {}

    void Register(lua_State* L) override {
        // Captured by value in the callables, so they need the farm to live on but not this
        // binder.
        Farm* farm = &m_farm;
        LuaBind::CModule module(L);
        module.Enumeration("Shape", {{"kRound", Shape::kRound}, {"kLong", Shape::kLong}});
        module.Class<CAnimal>("CAnimal")
            .Method("name", &CAnimal::name)
            .Method("legs", &CAnimal::legs)
            .Method("shape", &CAnimal::shape)
            .Property("legcount", &CAnimal::legs);
        // Covers the different forms a method can take: a member function, a field, and lambdas
        // that take the object by reference or by pointer.
        module.Class<CDog, CAnimal>("CDog")
            .Method("barks", &CDog::barks)
            .Method("bark_text", &CDog::bark_text)
            .Method("trained", &CDog::trained)
            .Method("describe",
                    [](const CDog& dog, const std::string& prefix) { return prefix + dog.name(); })
            .Method("loud_name", [](const CDog* dog) { return dog->bark_text(true) + " " + dog->name(); })
            .Property("loud", [](const CDog* dog) { return dog->bark_text(true); })
            .Enumeration({{"kMaxBarks", 10}});
        module.Class<CTagged>("CTagged").Method("tag", &CTagged::tag);
        // Both direct bases are named and were registered before; each needs its own pointer
        // adjustment.
        module.Class<CPuppy, CTagged, CDog>("CPuppy").Method("age", &CPuppy::age);
        module.Class<CRock>("CRock").Method("kind", &CRock::kind);
        // The declared reference type keeps the lambda from returning a copy. at() throws for a
        // position outside the vector, which the script sees as an error in 'GetDog'.
        module.Function("GetDog", [farm](int index) -> CDog& { return *farm->dogs.at(index); })
            .Function("FindDog",
                      [farm](const std::string& name) -> CDog* {
                          for (auto& dog : farm->dogs)
                              if (dog->name() == name)
                                  return dog.get();
                          // Null reaches the script as nil, not as an error.
                          return nullptr;
                      })
            .Function("GetPuppy", [farm]() -> CPuppy* { return &farm->puppy; })
            .Function("GetPuppyAsDog", [farm]() -> CDog& { return farm->puppy; })
            .Function("GetRock", [farm]() -> const CRock& { return farm->rock; })
            .Function("GetUnbound", [farm]() -> CUnbound* { return &farm->unbound; })
            .Function("DogCount", [farm]() { return static_cast<int>(farm->dogs.size()); })
            .Function("TrainDog", [](CDog& dog) { dog.trained = true; })
            .Function("IsSame", &IsSame)
            .Function("Rename", &Rename)
            .Function("Half", &Half)
            .Function("Narrow", &Narrow)
            .Function("Label",
                      [counter = DestroyCounter(&farm->destroyed, "label")]() { return counter.label; });
    }

private:
    Farm& m_farm;
};

// Members are destroyed in reverse order, so the engine goes before the binder and the farm. That
// order is required: closing the state destroys the "Label" callable, which still writes to the
// farm's counter.
class LuaBindTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_farm.dogs.push_back(std::make_unique<CDog>("Rex", 3));
        m_farm.dogs.push_back(std::make_unique<CDog>("Bo", 0));
        ASSERT_TRUE(m_engine.Initialize(&m_binder)) << m_engine.GetInitializeError();
    }

    // The chunk name "farm.lua" is what the expected error texts start with.
    std::string Run(const std::string& text) { return scripttest::Run(m_engine, text, "farm.lua"); }
    lua_State* L() { return m_engine.GetLuaState(); }
    std::string String(const char* name) { return scripttest::GlobalString(L(), name); }
    double Number(const char* name) { return scripttest::GlobalNumber(L(), name); }

    Farm m_farm;
    CFarmBinder m_binder{m_farm};
    CZoltScriptEngine m_engine;
};

TEST_F(LuaBindTest, MethodsOfTheClassAndItsBasesAnswerWithMethodSyntax) {
    ASSERT_EQ(Run("local dog = GetDog(0)\n"
                  "name = dog:name()\n"
                  "legs = dog:legs()\n"
                  "barks = dog:barks()\n"
                  "quiet = dog:bark_text(false)\n"
                  "loud = dog:bark_text(true)\n"
                  "trained = dog:trained()\n"
                  "described = dog:describe('dog ')\n"
                  "count = DogCount()"),
              "");
    EXPECT_EQ(String("name"), "Rex");
    // Registered on CAnimal only, so this answer came through the base class.
    EXPECT_EQ(Number("legs"), 4);
    EXPECT_EQ(Number("barks"), 3);
    EXPECT_EQ(String("quiet"), "woof");
    EXPECT_EQ(String("loud"), "WOOF");
    EXPECT_EQ(scripttest::GlobalType(L(), "trained"), "boolean");
    EXPECT_EQ(String("described"), "dog Rex");
    EXPECT_EQ(Number("count"), 2);
}

// puppy is held as a CPuppy and GetPuppyAsDog() returns a CDog, so the two start from different
// addresses. IsSame is true only if both are adjusted to the same CAnimal.
TEST_F(LuaBindTest, BasesAreReachedThroughMovedPointers) {
    ASSERT_EQ(Run("local puppy = GetPuppy()\n"
                  "name = puppy:name()\n"
                  "tag = puppy:tag()\n"
                  "age = puppy:age()\n"
                  "barks = puppy:barks()\n"
                  "same = IsSame(puppy, GetPuppyAsDog())\n"
                  "as_dog = GetPuppyAsDog():name()"),
              "");
    EXPECT_EQ(String("name"), "Pip");
    EXPECT_EQ(Number("tag"), -7);
    EXPECT_EQ(Number("age"), 1);
    EXPECT_EQ(Number("barks"), 1);
    EXPECT_EQ(String("as_dog"), "Pip");
    lua_getglobal(L(), "same");
    EXPECT_TRUE(lua_toboolean(L(), -1));
    // Takes the value pushed by lua_getglobal off again, to keep the stack balanced.
    lua_pop(L(), 1);
}

TEST_F(LuaBindTest, EnumerationsAreConstantsOfAClassNamedAfterThem) {
    ASSERT_EQ(Run("round = Shape.kRound\n"
                  "long = Shape.kLong\n"
                  "dog_shape = GetDog(0):shape()\n"
                  "max = CDog.kMaxBarks\n"
                  "is_long = GetDog(1):shape() == Shape.kLong"),
              "");
    EXPECT_EQ(Number("round"), 0);
    EXPECT_EQ(Number("long"), 3);
    EXPECT_EQ(Number("dog_shape"), 3) << "virtual calls reach the object's own class";
    EXPECT_EQ(Number("max"), 10);
    lua_getglobal(L(), "is_long");
    EXPECT_TRUE(lua_toboolean(L(), -1));
    lua_pop(L(), 1);
}

// The dog is renamed through one reference and then found under its new name, which would fail if
// the script worked on a copy.
TEST_F(LuaBindTest, ObjectsAreReferencesToTheProgramsOwnObjects) {
    ASSERT_EQ(Run("local dog = GetDog(1)\n"
                  "Rename(dog, 'Bolt')\n"
                  "TrainDog(FindDog('Bolt'))\n"
                  "renamed = GetDog(1):name()\n"
                  "same = IsSame(dog, FindDog('Bolt'))\n"
                  "other = IsSame(dog, GetDog(0))\n"
                  "missing = FindDog('Nobody')\n"
                  "null_ok = IsSame(dog, nil)"),
              "");
    EXPECT_EQ(m_farm.dogs[1]->name(), "Bolt");
    EXPECT_TRUE(m_farm.dogs[1]->trained);
    EXPECT_EQ(String("renamed"), "Bolt");
    EXPECT_EQ(scripttest::GlobalType(L(), "missing"), "nil");
    lua_getglobal(L(), "same");
    EXPECT_TRUE(lua_toboolean(L(), -1));
    lua_getglobal(L(), "other");
    EXPECT_FALSE(lua_toboolean(L(), -1));
    lua_getglobal(L(), "null_ok");
    EXPECT_FALSE(lua_toboolean(L(), -1));
    // Each of the three globals was checked at the top of the stack and left there; they are
    // removed together.
    lua_pop(L(), 3);

    // A change made by the program afterwards is seen by a script holding the object.
    ASSERT_EQ(Run("kept = GetDog(0)"), "");
    // The name changes between two runs while the global still holds the object, so the second run
    // must read the live value.
    m_farm.dogs[0]->set_name("Max");
    ASSERT_EQ(Run("kept_name = kept:name()"), "");
    EXPECT_EQ(String("kept_name"), "Max");
}

TEST_F(LuaBindTest, PropertiesAreReadOnly) {
    ASSERT_EQ(Run("local dog = GetDog(0)\nlegcount = dog.legcount\nloud = dog.loud\nnothing = dog.nothing"),
              "");
    EXPECT_EQ(Number("legcount"), 4);
    EXPECT_EQ(String("loud"), "WOOF");
    EXPECT_EQ(scripttest::GlobalType(L(), "nothing"), "nil");
    // Reading an unknown name above gives nil, but assigning to a property is an error. The
    // assignment is on the script's second line.
    const std::string error = Run("local dog = GetDog(0)\ndog.legcount = 3");
    EXPECT_NE(error.find("farm.lua:2: cannot assign 'legcount' of a CDog object"), std::string::npos)
        << error;
    EXPECT_EQ(m_farm.dogs[0]->legs(), 4u);
}

TEST_F(LuaBindTest, NumbersCrossAsTheirCppTypes) {
    // Half keeps its fraction, 5 / 2 = 2.5. Narrow wraps 200 to 200 - 256 = -56. The index 1.9 is
    // cut to 1 and the text '1' is converted to 1, so both find Bo.
    ASSERT_EQ(Run("half = Half(5)\nwrapped = Narrow(200)\ncut = GetDog(1.9):name()\nnumeric_text = "
                  "GetDog('1'):name()"),
              "");
    EXPECT_EQ(Number("half"), 2.5);
    EXPECT_EQ(Number("wrapped"), -56);
    EXPECT_EQ(String("cut"), "Bo");
    EXPECT_EQ(String("numeric_text"), "Bo");
}

TEST_F(LuaBindTest, BadCallsAreLuaErrorsNamingScriptAndLine) {
    // An empty message means that the call must succeed. For calls with a colon, argument 1 is the
    // first after the object, and a wrong object is reported as bad self; for free functions every
    // argument counts, so a missing name in Rename is argument 2. 1e30 and 0/0 have no int value
    // and are refused instead of being cut.
    const struct {
        const char* call;
        const char* message;
    } cases[] = {
        {"GetDog(0):bark_text()", "bad argument #1 to 'bark_text' (boolean expected, got no value)"},
        {"GetDog(0):bark_text(1)", "bad argument #1 to 'bark_text' (boolean expected, got number)"},
        {"GetDog(0):describe({})", "bad argument #1 to 'describe' (string expected, got table)"},
        {"GetDog()", "bad argument #1 to 'GetDog' (number expected, got no value)"},
        {"GetDog('x')", "bad argument #1 to 'GetDog' (number expected, got string)"},
        {"GetDog(1e30)", "bad argument #1 to 'GetDog' (number has no integer representation)"},
        {"GetDog(0/0)", "bad argument #1 to 'GetDog' (number has no integer representation)"},
        {"Rename(GetRock(), 'x')", "bad argument #1 to 'Rename' (CAnimal expected, got CRock)"},
        {"Rename(io.stdout, 'x')", "bad argument #1 to 'Rename' (CAnimal expected, got userdata)"},
        {"Rename(nil, 'x')", "bad argument #1 to 'Rename' (CAnimal expected, got nil)"},
        {"Rename(GetDog(0))", "bad argument #2 to 'Rename' (string expected, got no value)"},
        {"IsSame(GetDog(0), 5)", "bad argument #2 to 'IsSame' (CAnimal expected, got number)"},
        {"TrainDog(GetPuppy())", ""}, // a derived object is accepted
        {"CDog.barks(GetRock())", "calling 'barks' on bad self (CDog expected, got CRock)"},
        {"CDog.barks(5)", "calling 'barks' on bad self (CDog expected, got number)"},
        {"assert(GetDog(0):loud_name() == 'WOOF Rex')", ""},
        // An object taken by pointer is still never nil.
        {"CDog.loud_name(nil)", "calling 'loud_name' on bad self (CDog expected, got nil)"},
        {"for _, t in pairs(getmetatable(GetDog(0))) do if type(t) == 'table' and t.loud then t.loud(nil) "
         "end end",
         "calling 'loud' on bad self (CDog expected, got nil)"},
        {"GetDog(0):wag()", "attempt to call method 'wag' (a nil value)"},
        {"GetDog(5)", "error in 'GetDog': "},
        {"GetUnbound()", "'GetUnbound' returned an object of a class that is not registered"},
        {"GetRock():name()", "attempt to call method 'name' (a nil value)"},
    };
    for (const auto& c : cases) {
        const std::string error = Run(std::string("local unused = 0\n") + c.call);
        // Handled before the searches, since a successful call has no error text in which to find
        // script and line.
        if (*c.message == '\0') {
            EXPECT_EQ(error, "") << c.call;
            continue;
        }
        EXPECT_NE(error.find("farm.lua:2: "), std::string::npos) << c.call << ": " << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.call << ": " << error;
    }
    // None of the refused Rename calls got as far as changing the dog.
    EXPECT_EQ(m_farm.dogs[0]->name(), "Rex");
}

// The object returned is really a puppy and so a dog, but the binding goes by the declared type
// CAnimal and does not look for the derived class.
TEST_F(LuaBindTest, BaseObjectIsNotTakenForADerivedOne) {
    Farm farm;
    // Adds to the state after Initialize, so registering is not limited to the binder's own call.
    LuaBind::CModule module(L());
    module.Function("Animal", [&farm]() -> CAnimal& { return farm.puppy; });
    const std::string error = Run("TrainDog(Animal())");
    EXPECT_NE(error.find("bad argument #1 to 'TrainDog' (CDog expected, got CAnimal)"), std::string::npos)
        << error;
}

TEST_F(LuaBindTest, ObjectsShowTheirClass) {
    ASSERT_EQ(Run("text = tostring(GetDog(0))"), "");
    // Only the start is compared, because the address differs from run to run.
    EXPECT_EQ(String("text").rfind("CDog: 0x", 0), 0u) << String("text");
}

TEST(LuaBindStateTest, CallablesLiveAsLongAsTheState) {
    // Declared outside the block so that its counter can still be read after the engine is gone.
    Farm farm;
    {
        CFarmBinder binder(farm);
        CZoltScriptEngine engine;
        ASSERT_TRUE(engine.Initialize(&binder));
        ASSERT_EQ(scripttest::Run(engine, "label = Label()"), "");
        EXPECT_EQ(scripttest::GlobalString(engine.GetLuaState(), "label"), "label");
        // Still 0 after a call: neither registering nor calling may destroy an object that counts.
        EXPECT_EQ(farm.destroyed, 0);
    }
    // Exactly 1 shows that closing the state destroyed the callable once, with no counted copies.
    EXPECT_EQ(farm.destroyed, 1);
}

// Methods are found through the bases whatever was registered when: a
// method or property a base gets after a class derived from it, a method a
// script adds to a class table, a derived method over a base's of one name.
class CLateMembersBinder : public CZoltpLuaBinder {
public:
    explicit CLateMembersBinder(Farm& farm) : m_farm(farm) {}
    void Register(lua_State* L) override {
        Farm* farm = &m_farm;
        LuaBind::CModule module(L);
        module.Class<CAnimal>("CAnimal").Method("name", &CAnimal::name);
        // Returns the barks under the name "legs", so a dog's answer of 3 instead of 4 tells which
        // class's method was found.
        module.Class<CDog, CAnimal>("CDog").Method("legs", [](const CDog& dog) { return dog.barks(); });
        module.Class<CPuppy, CDog>("CPuppy").Method("age", &CPuppy::age);
        // Naming the class a second time adds to the existing one. By now CDog and CPuppy are
        // registered, and they still have to see legs and kEyes.
        module.Class<CAnimal>("CAnimal").Method("legs", &CAnimal::legs).Enumeration({{"kEyes", 2}});
        if (withProperty)
            module.Class<CAnimal>("CAnimal").Property("legcount", &CAnimal::legs);
        module.Function("GetDog", [farm]() -> CDog& { return *farm->dogs.at(0); })
            .Function("GetPuppy", [farm]() -> CPuppy& { return farm->puppy; });
    }
    // Has to be set before Initialize, because Register reads it there.
    bool withProperty = false;

private:
    Farm& m_farm;
};

TEST(LuaBindStateTest, LookupsFollowTheBasesWhateverWasRegisteredWhen) {
    // Runs once without and once with a property on the base, and the methods must give the same
    // answers both times.
    for (const bool withProperty : {false, true}) {
        Farm farm;
        farm.dogs.push_back(std::make_unique<CDog>("Rex", 3));
        CLateMembersBinder binder(farm);
        binder.withProperty = withProperty;
        CZoltScriptEngine engine;
        ASSERT_TRUE(engine.Initialize(&binder)) << engine.GetInitializeError();
        ASSERT_EQ(scripttest::Run(engine,
                                  "function CAnimal:greeting() return 'hi ' .. self:name() end\n"
                                  "local dog, puppy = GetDog(), GetPuppy()\n"
                                  "text = table.concat({dog:name(), dog:legs(), puppy:legs(), puppy:age(),\n"
                                  "  dog:greeting(), puppy:greeting(), dog.kEyes, tostring(dog.none),\n"
                                  "  tostring(dog.legcount), tostring(puppy.legcount)}, ' ')"),
                  "")
            << withProperty;
        // Rex answers legs() with its 3 barks and the puppy with its 1, both through CDog's
        // method. With the property, legcount is 4 for both, since it is bound to CAnimal::legs
        // and not to the method of that name in CDog. Without it the two are nil.
        EXPECT_EQ(scripttest::GlobalString(engine.GetLuaState(), "text"),
                  withProperty ? "Rex 3 1 1 hi Rex hi Pip 2 nil 4 4"
                               : "Rex 3 1 1 hi Rex hi Pip 2 nil nil nil");
    }
}

// A derived class registered before its base is a mistake of the binder.
class CMisorderedBinder : public CZoltpLuaBinder {
public:
    // The mistake does not stop Register, which returns normally; it is noted in the state for
    // whoever started the registration.
    void Register(lua_State* L) override {
        LuaBind::CModule module(L);
        module.Class<CDog, CAnimal>("CDog").Method("barks", &CDog::barks);
        module.Class<CAnimal>("CAnimal");
    }
};

TEST(LuaBindStateTest, RegistrationMistakesFailTheEngine) {
    CMisorderedBinder binder;
    CZoltScriptEngine engine;
    // Initialize turns the noted mistake into a failure, so no script runs with a half-built
    // class.
    EXPECT_FALSE(engine.Initialize(&binder));
    EXPECT_EQ(engine.GetInitializeError(), "a base class of 'CDog' is not registered before it");
}

TEST(LuaBindStateTest, RegistrationMistakeIsTakenOnce) {
    // A bare state without the engine, because the engine would already have taken the message.
    lua_State* L = luaL_newstate();
    ASSERT_NE(L, nullptr);
    CMisorderedBinder binder;
    binder.Register(L);
    std::string message;
    EXPECT_TRUE(LuaBind::TakeRegistrationError(L, message));
    EXPECT_NE(message.find("CDog"), std::string::npos);
    // The first call removed the message, so a second one has nothing to report.
    EXPECT_FALSE(LuaBind::TakeRegistrationError(L, message));
    // Neither the failed registration nor the two calls may leave anything on the stack.
    EXPECT_EQ(lua_gettop(L), 0);
    // The test owns this state. The checks after creating it are EXPECTs, so a failing one still
    // gets to this close.
    lua_close(L);
}

} // namespace
