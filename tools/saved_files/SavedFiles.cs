// Reads the desktop edition's inventory files with the runtime's own serializer, as a check of the game's writer that
// owes nothing to the game's reader. The classes are those of the files, in a library of the game's name.
using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;

[assembly: AssemblyVersion("1.0.0.0")]

[Serializable]
public class ItemInventoryInfo {
  public string itemName = "";
  public bool active = true;
  public override string ToString() { return itemName + (active ? " active" : ""); }
}

[Serializable]
public class ItemInventoryData {
  public ItemInventoryInfo item = new ItemInventoryInfo();
  public static ItemInventoryData current;
  public override string ToString() { return item == null ? "(no item)" : item.ToString(); }
}

[Serializable]
public class ItemInventoryHOInfo {
  public string itemName = "";
  public bool active = true;
  public bool picked = false;
  public string text = "";
  public override string ToString() {
    return itemName + (active ? " active" : "") + (picked ? " picked" : "") + (text == "" ? "" : " \"" + text + "\"");
  }
}

[Serializable]
public class ItemInventoryHOData {
  public ItemInventoryHOInfo item = new ItemInventoryHOInfo();
  public static ItemInventoryHOData current;
  public override string ToString() { return item == null ? "(no item)" : item.ToString(); }
}

static class SavedFiles {
  // read FILE...: each file's list, one entry a line, "null" for a null entry. Fails on a file that is not a list.
  // ends-in-null FILE...: the same, and fails unless each list ends in a null entry.
  // write FILE: the inventory Key, Rope as the runtime writes it, ending in a null entry.
  static int Main(string[] arguments) {
    if (arguments.Length >= 2 && arguments[0] == "write") {
      var list = new List<ItemInventoryData>();
      foreach (var name in new[] {"Key", "Rope"}) {
        var entry = new ItemInventoryData();
        entry.item.itemName = name;
        list.Add(entry);
      }
      list.Add(ItemInventoryData.current);
      using (var file = File.Create(arguments[1])) new BinaryFormatter().Serialize(file, list);
      return 0;
    }
    if (arguments.Length < 2 || (arguments[0] != "read" && arguments[0] != "ends-in-null")) {
      Console.Error.WriteLine("usage: read FILE... | ends-in-null FILE... | write FILE");
      return 2;
    }
    int failures = 0;
    for (int i = 1; i < arguments.Length; ++i) {
      object root;
      using (var file = File.OpenRead(arguments[i])) root = new BinaryFormatter().Deserialize(file);
      var list = root as IList;
      if (list == null) {
        Console.WriteLine("{0}: not a list but {1}", arguments[i], root == null ? "null" : root.GetType().ToString());
        ++failures;
        continue;
      }
      Console.WriteLine("{0}: {1} with {2} entries", arguments[i], root.GetType(), list.Count);
      foreach (var entry in list) Console.WriteLine("  {0}", entry == null ? "null" : entry.ToString());
      if (arguments[0] == "ends-in-null" && (list.Count == 0 || list[list.Count - 1] != null)) {
        Console.WriteLine("  which does not end in a null entry");
        ++failures;
      }
    }
    return failures == 0 ? 0 : 1;
  }
}
