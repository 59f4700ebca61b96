// Reading a form description into components: the classes a description may
// name, and the reader that makes its objects.
//
// A unit that defines component classes offers a function that registers
// them; a unit whose descriptions name them calls it before reading (in its
// initialization). Registration is an explicit call rather than a static
// object of the control unit, so that linking from a static library cannot
// drop it. Plain C++: no window code here.
#pragma once

#include "Classes.h"

#include <string>
#include <string_view>

using TComponentFactory = TComponent* (*)(TComponent* Owner);

// Makes a class known by name. Registering the same class again is harmless;
// another class under a name already taken is an EReadError. (Windows'
// headers take the name RegisterClass for a macro.)
void RegisterClassFactory(std::string_view ClassName, TComponentFactory Create);

template <class TComponentClass>
TComponent* CreateComponent(TComponent* Owner)
{
    return new TComponentClass(Owner);
}

// Makes each class known by its StaticClassName.
template <class... TComponentClasses>
void RegisterClasses()
{
    (RegisterClassFactory(TComponentClasses::StaticClassName, CreateComponent<TComponentClasses>), ...);
}

// The factory of a registered class; an EReadError for any other name.
TComponentFactory FindClass(std::string_view ClassName);

// Reads a description into Root, which must be of the class it names: sets
// Root's properties, makes each object it holds (owned by Root, its parent
// component the object around it), sets their properties, binds Root's
// published fields and methods, then calls Loaded on every component made and
// on Root. A published field that no object of the description binds is an
// EReadError, as is anything that cannot be read or applied.
void ReadRootComponent(TComponent& Root, const std::string& Text);
