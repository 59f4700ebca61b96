// The reader that makes components from a form description, with components
// of the test's own: no window code.
#include "Classes.h"
#include "Reader.h"
#include "SysUtils.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// What the components heard, in order.
std::vector<std::string> Heard;

class TThing : public TComponent {
public:
    using TComponent::TComponent;
    VCL_CLASS_NAME("TThing")

    TComponent* ParentComponent = nullptr;
    int Size = 0;
    TNotifyEvent OnPoke;

    void SetParentComponent(TComponent* Parent) override { ParentComponent = Parent; }
    void SetProperty(const TFormProperty& Property) override
    {
        if (Property.Name != "Size")
            return TComponent::SetProperty(Property);
        Size = PropertyInt(Property);
        Heard.push_back(Name() + ".Size");
    }
    void SetEvent(const std::string& Name, TNotifyEvent Handler) override
    {
        if (Name != "OnPoke")
            return TComponent::SetEvent(Name, std::move(Handler));
        OnPoke = std::move(Handler);
    }
    void Loaded() override { Heard.push_back(Name() + ".Loaded"); }
};

// A class like any other, which no one registers.
class TUnlisted : public TThing {
public:
    using TThing::TThing;
    VCL_CLASS_NAME("TUnlisted")
};

// Another class that claims TThing's name.
class TImpostor : public TThing {
public:
    using TThing::TThing;
    VCL_CLASS_NAME("TThing")
};

class TRoot : public TComponent {
public:
    using TComponent::TComponent;
    VCL_CLASS_NAME("TRoot")

    TThing* Outer = nullptr;
    TThing* Inner = nullptr;
    int Pokes = 0;
    void Poke(TObject*) { ++Pokes; }
    void Loaded() override { Heard.push_back(Name() + ".Loaded"); }

protected:
    const TPublished& Published() const override
    {
        static const TPublished published{
            {PUBLISHED_FIELD(TRoot, Outer), PUBLISHED_FIELD(TRoot, Inner)},
            {PUBLISHED_METHOD(TRoot, Poke)},
        };
        return published;
    }
};

class Reader : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterClasses<TThing>();
        Heard.clear();
    }
    TRoot root{nullptr};
};

TEST_F(Reader, MakesEachObjectBindsFieldsAndEventsThenCallsLoadedOnceAllIsSet)
{
    ReadRootComponent(root, R"(object Root1: TRoot
  object Outer: TThing
    Size = 1
    OnPoke = Poke
    object Inner: TThing
      Size = 2
    end
  end
  object Spare: TThing
    Size = 3
  end
end
)");
    EXPECT_EQ(root.Name(), "Root1");
    ASSERT_NE(root.Outer, nullptr);
    ASSERT_NE(root.Inner, nullptr);
    EXPECT_EQ(root.Outer->Name(), "Outer");
    EXPECT_EQ(root.Inner->Name(), "Inner");
    EXPECT_EQ(root.Inner->Size, 2);
    // The root owns every object; the object around each is its parent.
    EXPECT_EQ(root.Components().size(), 3u);
    EXPECT_EQ(root.Inner->Owner(), &root);
    EXPECT_EQ(root.Outer->ParentComponent, &root);
    EXPECT_EQ(root.Inner->ParentComponent, root.Outer);
    EXPECT_EQ(root.FindComponent("Spare")->Owner(), &root);

    ASSERT_TRUE(root.Outer->OnPoke);
    root.Outer->OnPoke(root.Outer);
    EXPECT_EQ(root.Pokes, 1);

    // Loaded comes after every property of every object, in reading order, root last.
    EXPECT_EQ(Heard, (std::vector<std::string>{"Outer.Size", "Inner.Size", "Spare.Size", "Outer.Loaded",
                                               "Inner.Loaded", "Spare.Loaded", "Root1.Loaded"}));
}

TEST_F(Reader, FaultsAreReadErrorsThatNameWhatIsWrong)
{
    struct Case {
        const char* Description;
        const char* Says;
    };
    const Case cases[] = {
        {"object R: TRoot\n  object Outer: TThing\n  end\n  object Inner: TUnlisted\n  end\nend\n",
         "Class TUnlisted not found"},
        {"object R: TRoot\n  object Outer: TThing\n  end\nend\n",
         "No object of the form description is bound to the field Inner"},
        {"object R: TRoot\n  object Inner: TThing\n  end\nend\n",
         "No object of the form description is bound to the field Outer"},
        {"object R: TRoot\n  object Outer: TThing\n    object Outer: TThing\n    end\n  end\nend\n",
         "A component named Outer already exists"},
        {"object R: TOther\nend\n", "The form description is of TOther, not of TRoot"},
        {"object R: TRoot\n  object Outer: TThing\n    OnPoke = Prod\n  end\nend\n",
         "The method Prod referenced by Outer.OnPoke does not exist"},
        {"object R: TRoot\n  object Outer: TThing\n    Colour = 1\n  end\nend\n", "Property Colour does not exist"},
        {"object R: TRoot\n  object Outer: TThing\n    Size = 'big'\n  end\nend\n", "line 3: property Size"},
    };
    for (const Case& c : cases) {
        TRoot fresh{nullptr};
        try {
            ReadRootComponent(fresh, c.Description);
            ADD_FAILURE() << "no error for: " << c.Description;
        } catch (const EReadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.Says), std::string::npos) << e.what();
        }
    }
}

TEST_F(Reader, AClassIsFoundOnlyOnceRegisteredAndANameBelongsToOneClass)
{
    EXPECT_THROW(FindClass("TUnlisted"), EReadError);
    RegisterClasses<TThing>();  // again: harmless
    EXPECT_EQ(FindClass("TThing"), &CreateComponent<TThing>);
    EXPECT_THROW(RegisterClasses<TImpostor>(), EReadError);
    EXPECT_EQ(FindClass("TThing"), &CreateComponent<TThing>);

    const std::unique_ptr<TComponent> made(FindClass("TThing")(&root));
    EXPECT_NE(dynamic_cast<TThing*>(made.get()), nullptr);
    EXPECT_EQ(made->Owner(), &root);
}

}  // namespace
